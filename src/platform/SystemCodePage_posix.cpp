#include "platform/SystemCodePage.h"

#include "platform/WineLocale_posix.h"

#include "core/CodePage.h"

#include <QRegularExpression>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <optional>

namespace {

// The locale Wine takes its code page from, and converts its command line with: the C library's
// LC_CTYPE as the environment names it (LC_ALL, else LC_CTYPE, else LANG).
QByteArray environmentCtypeLocale()
{
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// What Wine is started with where it cannot take the environment's locale: C.UTF-8, which the C
// library always has, keeps every argument whole.
const char *const WholeArgumentsLocale = "C.UTF-8";

// The character set of an installed locale, such as "UTF-8" or "ISO-8859-1"; nothing where the
// locale is not installed.
std::optional<QByteArray> characterSet(const QByteArray &locale)
{
    locale_t installed = newlocale(LC_CTYPE_MASK, locale.constData(), locale_t(nullptr));
    if (!installed)
        return std::nullopt;
    QByteArray set = nl_langinfo_l(CODESET, installed);
    freelocale(installed);
    return set;
}

// Where the environment's locale names files in another character set than UTF-8 (de_DE in
// ISO-8859-1, ru_RU.koi8r, ja_JP.eucjp), the UTF-8 locale of the same language and territory
// (and modifier, where it has one) that Wine gives the same ANSI code page; nothing where none is
// installed.
std::optional<QByteArray> utf8Counterpart(const QByteArray &locale)
{
    static const QRegularExpression parts(QStringLiteral(R"(^([^.@]+)(?:\.[^@]*)?(@.+)?$)"));
    const QString name = QString::fromLatin1(locale);
    const QRegularExpressionMatch match = parts.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString base = match.captured(1) + QStringLiteral(".UTF-8");
    const int codePage = ansiCodePageForLocale(name);
    for (const QString &candidate : {base + match.captured(2), base}) {
        const QByteArray bytes = candidate.toLatin1();
        const std::optional<QByteArray> set = characterSet(bytes);
        if (set && *set == "UTF-8" && ansiCodePageForLocale(candidate) == codePage)
            return bytes;
    }
    return std::nullopt;
}

// The ANSI code page of the Wine that this program starts.
int wineCodePage()
{
    return ansiCodePageForLocale(QString::fromLocal8Bit(wineLocale().name));
}

} // namespace

WineLocale wineLocale()
{
    const QByteArray name = environmentCtypeLocale();
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return {WholeArgumentsLocale, true, true};
    const std::optional<QByteArray> set = characterSet(name);
    if (!set)
        return {WholeArgumentsLocale, true, true};
    if (*set == "UTF-8")
        return {name, false, true};
    if (const std::optional<QByteArray> counterpart = utf8Counterpart(name))
        return {*counterpart, true, true};
    return {name, false, false};
}

QString legacyNameLocale()
{
    const WineLocale locale = wineLocale();
    return locale.utf8Names ? QString() : QString::fromLocal8Bit(locale.name);
}

namespace {

// One direction of the C library's conversion between UTF-8 and a code page.
class Conversion
{
public:
    Conversion(const QByteArray &to, const QByteArray &from)
        : m_converter(iconv_open(to.constData(), from.constData()))
    {}
    ~Conversion()
    {
        if (isValid())
            iconv_close(m_converter);
    }
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;

    bool isValid() const { return m_converter != iconv_t(-1); }

    // `input` converted whole, from a fresh state; nothing when a byte or character does not
    // convert. The last call writes what a page that combines characters still holds back.
    std::optional<QByteArray> convert(QByteArray input) const
    {
        iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        char *in = input.data();
        size_t inLeft = size_t(input.size());
        QByteArray output(input.size() * 4 + 16, Qt::Uninitialized);
        char *out = output.data();
        size_t outLeft = size_t(output.size());
        if (iconv(m_converter, &in, &inLeft, &out, &outLeft) == size_t(-1)
            || iconv(m_converter, nullptr, nullptr, &out, &outLeft) == size_t(-1))
            return std::nullopt;
        output.truncate(output.size() - qsizetype(outLeft));
        return output;
    }

private:
    iconv_t m_converter;
};

// The pages that write a character in one or two bytes; every other ANSI page takes one.
bool isDoubleBytePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

} // namespace

AnsiText ansiTextInCodePage(const QString &text, int codePage)
{
    AnsiText result;
    result.codePage = codePage;
    if (codePage == Utf8CodePage) {
        result.bytes = text.toUtf8();
        return result;
    }

    // Every ANSI page keeps ASCII as it is, in the C library's tables as in Windows' own, so only
    // a text with another character opens the page's conversions (which loads their tables).
    const QByteArray page = "CP" + QByteArray::number(codePage);
    std::optional<Conversion> encoder;
    std::optional<Conversion> decoder;
    // Character by character: each must come back as itself when Windows reads its bytes alone.
    // That refuses what the C library's table writes otherwise than Wine reads it: a character
    // written as another one's byte (the yen sign as the backslash in 932), or a letter the page
    // holds only as a base letter and a combining mark (in 1255 and 1258), which Wine reads as
    // two characters.
    result.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (const char16_t unit = text.at(i).unicode(); unit < 0x80) {
            result.bytes += char(unit);
            ++i;
            continue;
        }
        const QString character = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
        i += character.size();
        const QByteArray utf8 = character.toUtf8();
        if (!encoder) {
            encoder.emplace(page, "UTF-8");
            decoder.emplace("UTF-8", page);
        }
        std::optional<QByteArray> bytes;
        if (encoder->isValid() && decoder->isValid())
            bytes = encoder->convert(utf8);
        // Without the C library's table for the page, only ASCII is known to fit.
        const qsizetype longest = isDoubleBytePage(codePage) ? 2 : 1;
        if (!bytes || bytes->isEmpty() || bytes->size() > longest
            || decoder->convert(*bytes) != utf8) {
            result.bytes.clear();
            result.unfitCharacter = character;
            return result;
        }
        result.bytes += *bytes;
    }
    return result;
}

AnsiText ansiText(const QString &text)
{
    return ansiTextInCodePage(text, wineCodePage());
}
