#pragma once

#include <QByteArray>

namespace lumeth::testing {

// Pictures of 4 x 3 pixels in three formats, written by another program: writing one in a test
// loads every image format plugin, which spoils a test of what reading loads.
inline QByteArray tinyPng() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAQAAAADAQMAAACOOjyFAAAAA1BMVEXIMjIdYf/TAAAAC0lEQVQI12NgAAEAAAYAAW"
        "b0yWwAAAAASUVORK5CYII=");
}

inline QByteArray tinyJpeg() {
    return QByteArray::fromBase64(
        "/9j/4AAQSkZJRgABAQAAAQABAAD/"
        "2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYnKSop"
        "GR8tMC0oMCUoKSj/"
        "2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgo"
        "KCj/wAARCAADAAQDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAb/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/"
        "8QAFQEBAQAAAAAA"
        "AAAAAAAAAAAABQf/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCTABKs/9k=");
}

inline QByteArray tinyGif() {
    return QByteArray::fromBase64("R0lGODlhBAADAPAAAMgyMgAAACH5BAAAAAAALAAAAAAEAAMAAAIDhI9WADs=");
}

} // namespace lumeth::testing
