# Build-time assets: bitmaps rendered from SVG masters, and font files of the system's font packages,
# both embedded through the Qt resource system. Nothing generated here is committed.

# A prebuilt renderer may be named for builds whose target cannot run on the build machine.
set(LUMETH_ASSETGEN_EXECUTABLE "" CACHE FILEPATH "Host build of lumeth_assetgen (empty: build it here)")

# Headers written from the manifest; targets that use them include this folder.
set(LUMETH_CATALOGUE_INCLUDE_DIR ${PROJECT_BINARY_DIR}/catalogue)

macro(lumeth_assetgen_command)
    if(LUMETH_ASSETGEN_EXECUTABLE)
        set(assetgen ${LUMETH_ASSETGEN_EXECUTABLE})
        set(assetgen_dep ${LUMETH_ASSETGEN_EXECUTABLE})
    else()
        set(assetgen $<TARGET_FILE:lumeth_assetgen>)
        set(assetgen_dep lumeth_assetgen)
    endif()
endmacro()

# Adds a header that lumeth_assetgen writes in <mode> from the manifest and a template under src/
# to <target>, which compiles only after it is written, and makes it includable as <header>.
function(lumeth_add_catalogue_header target mode manifest header template)
    set(output ${LUMETH_CATALOGUE_INCLUDE_DIR}/${header})
    set(template ${PROJECT_SOURCE_DIR}/src/${template})
    lumeth_assetgen_command()
    add_custom_command(OUTPUT ${output}
        COMMAND ${assetgen} ${mode} ${manifest} ${template} ${output} ${ARGN}
        DEPENDS ${manifest} ${template} ${assetgen_dep}
        COMMENT "Writing ${header}"
        VERBATIM)
    set_source_files_properties(${output} PROPERTIES SKIP_AUTOMOC ON)
    target_sources(${target} PRIVATE ${output})
    target_include_directories(${target} PUBLIC ${LUMETH_CATALOGUE_INCLUDE_DIR})
endfunction()

# lumeth_add_image_assets(<target> MANIFEST <file> UNDER <folder> PREFIX <resource prefix>
#                         [HEADER <header> TEMPLATE <template> [BY_CLASS]])
# Renders every image of the manifest whose master lies under <folder> (both relative to src/) at the
# pixel size of each density class the manifest gives, and embeds the bitmaps in <target> as
# <prefix>/<class>/<name in lower case>.png (class "-": <prefix>/<name in lower case>.png): the
# paths of the catalogue's constants, holding the app's own bitmap files (see BitmapReading),
# compressed by the resource system. With HEADER, <target> gets the header of their constants (see
# tools/assetgen), in the order of the images or, BY_CLASS, of the density classes.
# With the tests built, each bitmap also gets its PNG under the folder that the global property
# LUMETH_IMAGE_PNG_FOLDERS gives for <prefix> ("<prefix>=<folder>"), for the tests that compare them.
#
# Manifest lines: <NAME>, <master>, <class>=<W>x<H> [<class>=<W>x<H>...][, <margins>[, cover]]
# "cover" keeps the drawing's proportions and crops it to each size; otherwise it is stretched.
# The margins go to the table of lumeth_add_image_margins.
function(lumeth_add_image_assets target)
    cmake_parse_arguments(ARG "BY_CLASS" "MANIFEST;UNDER;PREFIX;HEADER;TEMPLATE" "" ${ARGN})
    set(manifest ${PROJECT_SOURCE_DIR}/src/${ARG_MANIFEST})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    set_property(GLOBAL APPEND PROPERTY LUMETH_IMAGE_FOLDERS "${ARG_UNDER}=${ARG_PREFIX}")
    lumeth_assetgen_command()
    if(ARG_HEADER)
        set(order)
        if(ARG_BY_CLASS)
            set(order --by-class)
        endif()
        lumeth_add_catalogue_header(${target} --constants ${manifest} ${ARG_HEADER} ${ARG_TEMPLATE}
            ${ARG_UNDER} ${ARG_PREFIX} ${order})
    endif()

    string(MAKE_C_IDENTIFIER "${target}${ARG_PREFIX}" tag)
    set(out_root ${CMAKE_CURRENT_BINARY_DIR}/assets/${tag})
    set(png_root ${CMAKE_CURRENT_BINARY_DIR}/assets/${tag}_png)
    if(BUILD_TESTING)
        set_property(GLOBAL APPEND PROPERTY LUMETH_IMAGE_PNG_FOLDERS "${ARG_PREFIX}=${png_root}")
    endif()
    file(STRINGS ${manifest} lines)
    set(files)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        string(REPLACE "," ";" fields "${line}")
        list(LENGTH fields count)
        if(count LESS 3 OR count GREATER 5)
            message(FATAL_ERROR "${manifest}: malformed line '${line}'")
        endif()
        list(GET fields 0 name)
        list(GET fields 1 master)
        list(GET fields 2 sizes)
        string(STRIP "${name}" name)
        string(STRIP "${master}" master)
        string(STRIP "${sizes}" sizes)
        set(mode)
        if(count EQUAL 5)
            list(GET fields 4 mode)
            string(STRIP "${mode}" mode)
            if(NOT mode STREQUAL "cover")
                message(FATAL_ERROR "${manifest}: unknown mode '${mode}' for ${name}")
            endif()
            set(mode --cover)
        endif()
        string(FIND "${master}" "${ARG_UNDER}/" at)
        if(NOT at EQUAL 0)
            continue()
        endif()
        set(master ${PROJECT_SOURCE_DIR}/src/${master})
        if(NOT EXISTS ${master})
            message(FATAL_ERROR "${manifest}: master ${master} of ${name} does not exist")
        endif()

        string(TOLOWER "${name}" file_name)
        separate_arguments(sizes)
        set(outputs)
        set(specs)
        foreach(entry IN LISTS sizes)
            if(NOT entry MATCHES "^([0-9]+|-)=([0-9]+x[0-9]+)$")
                message(FATAL_ERROR "${manifest}: bad size '${entry}' for ${name}")
            endif()
            if(CMAKE_MATCH_1 STREQUAL "-")
                set(relative ${file_name}.png)
            else()
                set(relative ${CMAKE_MATCH_1}/${file_name}.png)
            endif()
            set(output ${out_root}/${relative})
            list(APPEND files ${output})
            if(BUILD_TESTING)
                list(APPEND outputs ${output} ${png_root}/${relative})
                list(APPEND specs "${CMAKE_MATCH_2}=${output}=${png_root}/${relative}")
            else()
                list(APPEND outputs ${output})
                list(APPEND specs "${CMAKE_MATCH_2}=${output}")
            endif()
        endforeach()
        add_custom_command(OUTPUT ${outputs}
            COMMAND ${assetgen} ${mode} ${master} ${specs}
            DEPENDS ${master} ${assetgen_dep}
            COMMENT "Rendering ${name}"
            VERBATIM)
    endforeach()
    if(NOT files)
        message(FATAL_ERROR "${manifest}: no image has its master under ${ARG_UNDER}")
    endif()
    qt_add_resources(${target} ${tag} PREFIX ${ARG_PREFIX} BASE ${out_root} FILES ${files})
endfunction()

# lumeth_add_image_margins(<target> MANIFEST <file> HEADER <header> TEMPLATE <template>)
# Gives <target> the header of the 9-slice margins of every bitmap of the manifest that has them,
# by resource path. Call it after lumeth_add_image_assets for every image folder: a line with
# margins whose master lies in none of them stops the build.
function(lumeth_add_image_margins target)
    cmake_parse_arguments(ARG "" "MANIFEST;HEADER;TEMPLATE" "" ${ARGN})
    get_property(folders GLOBAL PROPERTY LUMETH_IMAGE_FOLDERS)
    lumeth_add_catalogue_header(${target} --margins ${PROJECT_SOURCE_DIR}/src/${ARG_MANIFEST} ${ARG_HEADER}
        ${ARG_TEMPLATE} ${folders})
endfunction()

# lumeth_add_resource_files(<target> PREFIX <resource prefix> [UNCOMPRESSED] FILES <absolute path>...)
# Embeds files as they are (font files of the installed font packages, vector graphics) as
# <prefix>/<file name>. UNCOMPRESSED stores them as they are, so that they can be used in place,
# straight from the program's mapped image, without a decompressed copy on the heap.
function(lumeth_add_resource_files target)
    cmake_parse_arguments(ARG "UNCOMPRESSED" "PREFIX" "FILES" ${ARGN})
    set(options)
    if(ARG_UNCOMPRESSED)
        set(options OPTIONS --no-compress)
    endif()
    foreach(file IN LISTS ARG_FILES)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing (scripts/bootstrap installs the font packages)")
        endif()
        get_filename_component(alias ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    string(MAKE_C_IDENTIFIER "${target}${ARG_PREFIX}" tag)
    qt_add_resources(${target} ${tag} PREFIX ${ARG_PREFIX} BIG_RESOURCES FILES ${ARG_FILES} ${options})
endfunction()
