/*
 * Decodes named character references by running one search and replace over the text for each
 * table entry. The table is constant and the work is done on a copy, so calls share no changing
 * state. Text without an ampersand skips the whole loop.
 */
#include "utils/HTMLEntityNames.h"

#include <array>

namespace lumeth {

namespace {

// The name is stored without its ampersand and semicolon, which decode() adds. Letter case counts:
// "ETH" and "eth" are separate entries with different characters.
struct Entity {
    const char* name;
    char16_t character;
};

// In the order in which they are replaced. No character is an ampersand, so no replacement can
// make a reference for a later one: each reference in a text is decoded at most once.
constexpr std::array<Entity, 89> kEntities{{
    {"quot", u'\u0022'},   {"apos", u'\u0027'},   {"lt", u'\u003C'},     {"gt", u'\u003E'},
    {"nbsp", u'\u0020'},   {"iexcl", u'\u00A1'},  {"ordf", u'\u00AA'},   {"laquo", u'\u00AB'},
    {"deg", u'\u00B0'},    {"plusmn", u'\u00B1'}, {"sup2", u'\u00B2'},   {"sup3", u'\u00B3'},
    {"acute", u'\u00B4'},  {"micro", u'\u00B5'},  {"middot", u'\u00B7'}, {"cedil", u'\u00B8'},
    {"sup1", u'\u00B9'},   {"ordm", u'\u00BA'},   {"raquo", u'\u00BB'},  {"frac14", u'\u00BC'},
    {"frac12", u'\u00BD'}, {"frac34", u'\u00BE'}, {"iquest", u'\u00BF'}, {"times", u'\u00D7'},
    {"divide", u'\u00F7'}, {"Agrave", u'\u00C0'}, {"Aacute", u'\u00C1'}, {"Acirc", u'\u00C2'},
    {"Atilde", u'\u00C3'}, {"Auml", u'\u00C4'},   {"Aring", u'\u00C5'},  {"AElig", u'\u00C6'},
    {"Ccedil", u'\u00C7'}, {"Egrave", u'\u00C8'}, {"Eacute", u'\u00C9'}, {"Ecirc", u'\u00CA'},
    {"Euml", u'\u00CB'},   {"Igrave", u'\u00CC'}, {"Iacute", u'\u00CD'}, {"Icirc", u'\u00CE'},
    {"Iuml", u'\u00CF'},   {"ETH", u'\u00D0'},    {"Ntilde", u'\u00D1'}, {"Ograve", u'\u00D2'},
    {"Oacute", u'\u00D3'}, {"Ocirc", u'\u00D4'},  {"Otilde", u'\u00D5'}, {"Ouml", u'\u00D6'},
    {"Oslash", u'\u00D8'}, {"Ugrave", u'\u00D9'}, {"Uacute", u'\u00DA'}, {"Ucirc", u'\u00DB'},
    {"Uuml", u'\u00DC'},   {"Yacute", u'\u00DD'}, {"THORN", u'\u00DE'},  {"szlig", u'\u00DF'},
    {"agrave", u'\u00E0'}, {"aacute", u'\u00E1'}, {"acirc", u'\u00E2'},  {"atilde", u'\u00E3'},
    {"auml", u'\u00E4'},   {"aring", u'\u00E5'},  {"aelig", u'\u00E6'},  {"ccedil", u'\u00E7'},
    {"egrave", u'\u00E8'}, {"eacute", u'\u00E9'}, {"ecirc", u'\u00EA'},  {"euml", u'\u00EB'},
    {"igrave", u'\u00EC'}, {"iacute", u'\u00ED'}, {"icirc", u'\u00EE'},  {"iuml", u'\u00EF'},
    {"eth", u'\u00F0'},    {"ntilde", u'\u00F1'}, {"ograve", u'\u00F2'}, {"oacute", u'\u00F3'},
    {"ocirc", u'\u00F4'},  {"otilde", u'\u00F5'}, {"ouml", u'\u00F6'},   {"oslash", u'\u00F8'},
    {"ugrave", u'\u00F9'}, {"uacute", u'\u00FA'}, {"ucirc", u'\u00FB'},  {"uuml", u'\u00FC'},
    {"yacute", u'\u00FD'}, {"thorn", u'\u00FE'},  {"yuml", u'\u00FF'},   {"ldquo", u'\u0022'},
    {"rdquo", u'\u0022'},
}};

} // namespace

// For example, "&lt;b&gt;" becomes "<b>", while "&amp;lt;" comes back unchanged, because the
// characters "&lt;" do not stand together in it.
QString HTMLEntityNames::decode(const QString& text) {
    QString decoded = text;
    // An empty text also leaves here. For other texts this saves building and searching for 89
    // patterns.
    if (!decoded.contains(u'&'))
        return decoded;
    for (const Entity& entity : kEntities) {
        // The closing semicolon is part of the pattern, so a short name cannot match the beginning
        // of a longer one.
        const QString pattern = u'&' + QLatin1String(entity.name) + u';';
        // Replaces all occurrences at once. The match must stay case-sensitive, or "&Agrave;" and
        // "&agrave;" would both take the character of whichever entry comes first.
        decoded.replace(pattern, QString(QChar(entity.character)), Qt::CaseSensitive);
    }
    return decoded;
}

} // namespace lumeth
