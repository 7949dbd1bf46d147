#pragma once

#include <QString>
#include <QStringList>

namespace lumeth {

// Texts shown to the student, looked up by bundle name and dotted key ("erroralert.login.failure").
// A bundle is an ID-based translation compiled from resources/<bundle>_<language>.ts; the
// student's language is taken where the bundle has it, English otherwise.
//
// Keys that code keeps for later lookup are marked where they are written with Qt's QT_TRID_NOOP
// (they belong to the app's bundle), so that a test can find every key in use.
class ResourceBundle {
public:
    // The text, with each {i} replaced by params[i] in one pass (a placeholder without a parameter
    // stays). An unknown bundle or key gives an empty text and a warning, never the key itself.
    [[nodiscard]] static QString text(const QString& bundle, const QString& key,
                                      const QStringList& params = {});
    [[nodiscard]] static bool contains(const QString& bundle, const QString& key);
};

// A text of the app's own bundle, the one every screen, dialog and message of the app reads.
[[nodiscard]] QString uiText(const QString& key, const QStringList& params = {});

} // namespace lumeth
