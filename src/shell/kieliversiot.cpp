#include "shell/kieliversiot.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace localized {

namespace {
// Where per-language texts are looked for when a caller names a language:
// the compiled-in translations, one file per language.
QString translationFileFor(const QString& language)
{
    return QStringLiteral(":/i18n/plexiva_%1.qm").arg(language);
}
} // namespace

QString lookup(const char* owner, const char* name, const char* defaultText, const QString& language)
{
    QString found;
    if (language.isEmpty()) {
        // The installed translators answer for the user's language; without
        // a translation Qt hands the source text (the name) back.
        found = QCoreApplication::translate(owner, name);
        if (found == QLatin1String(name))
            found.clear();
    } else {
        QTranslator translator;
        if (QFile::exists(translationFileFor(language)) && translator.load(translationFileFor(language)))
            found = translator.translate(owner, name);
    }
    return found.isEmpty() ? QString::fromUtf8(defaultText) : found;
}

} // namespace localized

namespace kieliversiot {

#define PLEXIVA_DEFINE_TEXT(name, text)                                                                            \
    QString name(const QString& language) { return localized::lookup("kieliversiot", #name, text, language); }
PLEXIVA_KIELIVERSIOT(PLEXIVA_DEFINE_TEXT)
#undef PLEXIVA_DEFINE_TEXT

const localized::TextConstant* constants(int* count)
{
#define PLEXIVA_TEXT_ROW(name, text) {#name, text},
    static const localized::TextConstant table[] = {PLEXIVA_KIELIVERSIOT(PLEXIVA_TEXT_ROW)};
#undef PLEXIVA_TEXT_ROW
    if (count)
        *count = int(std::size(table));
    return table;
}

} // namespace kieliversiot
