#include "platform/i18n/ResourceBundle.h"

#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace lumeth {

namespace {

// Loaded on first use and kept for the run; nullptr for a bundle that could not be found.
const QTranslator* translator(const QString& bundle) {
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    const auto it = loaded.constFind(bundle);
    if (it != loaded.cend())
        return it->get();
    auto candidate = std::make_shared<QTranslator>();
    const QString folder = QStringLiteral(":/i18n");
    if (!candidate->load(QLocale(), bundle, QStringLiteral("_"), folder) &&
        !candidate->load(bundle + QStringLiteral("_en"), folder)) {
        qWarning("ResourceBundle: no bundle \"%s\"", qPrintable(bundle));
        candidate.reset();
    }
    loaded.insert(bundle, candidate);
    return candidate.get();
}

QString lookUp(const QString& bundle, const QString& key) {
    const QTranslator* found = translator(bundle);
    if (!found)
        return {};
    // ID-based texts are kept without a context.
    return found->translate(nullptr, key.toUtf8().constData());
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString ResourceBundle::text(const QString& bundle, const QString& key, const QStringList& params) {
    const QString pattern = lookUp(bundle, key);
    if (pattern.isEmpty()) {
        qWarning("ResourceBundle: no text \"%s\" in bundle \"%s\"", qPrintable(key), qPrintable(bundle));
        return {};
    }
    // Placeholders are "{N}", N in ASCII digits; one that names no parameter stays as written. Found
    // by hand: a regular expression would bring in its engine's code for this alone.
    QString result;
    qsizetype copied = 0;
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', open + 1)) {
        qsizetype close = open + 1;
        while (close < pattern.size() && isAsciiDigit(pattern.at(close)))
            ++close;
        if (close == open + 1 || close == pattern.size() || pattern.at(close) != u'}')
            continue;
        bool ok = false;
        const int index = QStringView(pattern).mid(open + 1, close - open - 1).toInt(&ok);
        if (!ok || index >= params.size())
            continue;
        result += QStringView(pattern).mid(copied, open - copied);
        result += params.at(index);
        copied = close + 1;
        open = close;
    }
    result += QStringView(pattern).mid(copied);
    return result;
}

bool ResourceBundle::contains(const QString& bundle, const QString& key) {
    return !lookUp(bundle, key).isEmpty();
}

QString uiText(const QString& key, const QStringList& params) {
    return ResourceBundle::text(QStringLiteral("pravik"), key, params);
}

} // namespace lumeth
