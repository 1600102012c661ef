// SPDX-License-Identifier: MIT
// The compiled-in catalogues, loaded through the plugin's setLanguage: every text of the
// sources translated, placeholders and markup kept; right-to-left layout; open windows
// following a language change.
#include "pluginfixture.h"

#include "antivir/antivirussettings.h"
#include "ui/filedirdialog.h"
#include "ui/filedirframe.h"
#include "ui/filetransfersettings.h"
#include "ui/processingfilesdialog.h"
#include "transferengine/ftutility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace {

// The eighteen language codes that the catalogue, layout and wording tests each run through.
const char *const allLanguages[] = {"en", "ja", "tr", "it", "pt", "ko", "ru", "de", "ar",
                                    "zh", "he", "fr", "cs", "bg", "es", "sk", "fa", "pl"};

// One message from lupdate's .ts output; numerus marks a text with plural forms.
struct SourceText {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
};

// The texts of the current sources, as lupdate finds them now: a catalogue that was not
// refreshed after a window gained a text fails as surely as an untranslated one.
std::vector<SourceText> scanSources(QString *error)
{
    // The reference catalogue is written into a temporary directory that is deleted when this
    // function returns. lupdate runs over the plugin sources named at build time, without obsolete
    // entries or locations. Merged channels make its error output part of the failure text.
    QTemporaryDir dir;
    const QString ts = dir.path() + QStringLiteral("/reference_en.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(FT_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral(FT_PLUGIN_SOURCES), QStringLiteral("-ts"), ts});
    // Waits up to two minutes. A timeout or a non-zero exit code returns an empty list and sets
    // the error.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll());
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no catalogue from lupdate");
        return {};
    }
    std::vector<SourceText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    // Reads the .ts file: each <name> element sets the context for the messages after it, and each
    // <message> starts a new entry. <source> and <comment> fill in the latest entry; the empty
    // check ignores them if they appear before any message.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            texts.push_back({context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (xml.name() == QLatin1String("source") && !texts.empty()) {
            texts.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment") && !texts.empty()) {
            texts.back().comment = xml.readElementText();
        }
    }
    // On a parse error the error is reported, and the texts read up to that point are still
    // returned.
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

// Placeholders and markup that must survive translation, with their counts.
std::map<QString, int> protectedTokens(const QString &text)
{
    // The tokens matched are %1–%9 and %n, each optionally with L; [b], [/b] and [br]; an opening
    // [furl= and a closing [/furl]; line breaks; and $path. \r\n is listed before \n, so a CRLF
    // counts as one token and not also as a LF. For example, "%1 of %2" gives {%1:1, %2:1}.
    static const QRegularExpression token(QStringLiteral(
        R"(%L?[1-9n]|\[/?b\]|\[br\]|\[furl=|\[/furl\]|\r\n|\n|\$path)"));
    std::map<QString, int> tokens;
    auto match = token.globalMatch(text);
    while (match.hasNext())
        ++tokens[match.next().captured(0)];
    return tokens;
}

// Returns the run of whitespace at the start (leading) or end of text. For an all-blank text both
// directions return the whole text.
QString edgeSpace(const QString &text, bool leading)
{
    int count = 0;
    const int size = text.size();
    while (count < size && text.at(leading ? count : size - 1 - count).isSpace())
        ++count;
    return leading ? text.left(count) : text.right(count);
}

// Shows CR and LF as \r and \n so a failure message stays on one line.
std::string quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return ('"' + shown + '"').toStdString();
}

// Why a translation of source breaks it, or empty when it is sound.
std::string faultOf(const QString &source, const QString &translation)
{
    // The checks run in this order: empty, then protected tokens compared as counts (so their
    // order may change), then blanks at both edges, which must match exactly. An ellipsis is
    // checked only when the source has one, and then "..." must occur the same number of times.
    if (translation.isEmpty())
        return "untranslated";
    if (protectedTokens(source) != protectedTokens(translation))
        return "placeholders or markup differ: " + quoted(translation);
    if (edgeSpace(source, true) != edgeSpace(translation, true) || edgeSpace(source, false) != edgeSpace(translation, false))
        return "leading or trailing blanks differ: " + quoted(translation);
    // The source's own ellipsis stays; where it has none, a language may use its own.
    if (source.count(QStringLiteral("...")) != 0 && source.count(QStringLiteral("...")) != translation.count(QStringLiteral("...")))
        return "\"...\" not kept: " + quoted(translation);
    return {};
}

class CatalogueTest : public PluginFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    // lupdate runs once per suite because it is slow. Its error is kept and asserted by each test,
    // so every language fails with the cause.
    static void SetUpTestSuite()
    {
        texts = std::make_unique<std::vector<SourceText>>(scanSources(&scanError));
    }
    static void TearDownTestSuite() { texts.reset(); }

    static std::unique_ptr<std::vector<SourceText>> texts;
    static QString scanError;
};

std::unique_ptr<std::vector<SourceText>> CatalogueTest::texts;
QString CatalogueTest::scanError;

TEST_P(CatalogueTest, EveryTextIsTranslatedAndKeepsItsPlaceholders)
{
    ASSERT_TRUE(scanError.isEmpty()) << scanError.toStdString();
    ASSERT_FALSE(texts->empty());
    const QString language = QString::fromLatin1(GetParam());
    plugin->setLanguage(GetParam());
    const QTranslator &translator = context().translator;
    ASSERT_FALSE(translator.isEmpty()) << GetParam() << ": no catalogue compiled in";
    // The catalogue's declared language must begin with the code, so "de" accepts "de_DE".
    EXPECT_TRUE(translator.language().startsWith(language)) << GetParam() << ": catalogue declares " << translator.language().toStdString();

    // Counts that pick every plural form of the eighteen languages.
    const int counts[] = {0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 25, 101, 102, 111};
    for (const SourceText &text : *texts) {
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        const QByteArray comment = text.comment.toUtf8();
        const std::string where = std::string(GetParam()) + ": [" + text.context.toStdString() + "] " + quoted(text.source) + ": ";
        if (!text.numerus) {
            // The comment is passed as the disambiguation, or null when empty, so messages without
            // a comment match their catalogue entries.
            const std::string fault = faultOf(text.source, translator.translate(context, source, comment.isEmpty() ? nullptr : comment.constData()));
            if (!fault.empty())
                ADD_FAILURE() << where << fault;
            continue;
        }
        // A plural text is checked at every count, and only the first failing count is reported so
        // one text does not flood the output.
        for (int n : counts) {
            const std::string fault = faultOf(text.source, translator.translate(context, source, comment.isEmpty() ? nullptr : comment.constData(), n));
            if (!fault.empty()) {
                ADD_FAILURE() << where << "for " << n << ", " << fault;
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, ::testing::ValuesIn(allLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// Checks faultOf itself: swapped placeholders pass, and a changed count, a lost [br], a renamed
// tag, a renamed $path, a dropped trailing blank, and "..." replaced by '…' each fail. An ellipsis
// the source never had is allowed.
TEST(ProtectedTokens, ComparedAsCountsWhateverTheOrder)
{
    EXPECT_EQ(faultOf(QStringLiteral("%1 of %2"), QStringLiteral("%2 von %1")), "");
    EXPECT_NE(faultOf(QStringLiteral("%1 of %2"), QStringLiteral("%1 von %1")), "");
    EXPECT_NE(faultOf(QStringLiteral("[b]%1[/b][br]"), QStringLiteral("[b]%1[/b]")), "");
    EXPECT_NE(faultOf(QStringLiteral("[furl=%1]x[/furl]"), QStringLiteral("[url=%1]x[/furl]")), "");
    EXPECT_NE(faultOf(QStringLiteral("Use $path here"), QStringLiteral("Usa $percorso qui")), "");
    EXPECT_NE(faultOf(QStringLiteral("Total: "), QStringLiteral("Gesamt:")), "");
    EXPECT_NE(faultOf(QStringLiteral("Connecting..."), QStringLiteral("Verbinden\u2026")), "");
    EXPECT_EQ(faultOf(QStringLiteral("Connecting"), QStringLiteral("Verbinden\u2026")), "");
    EXPECT_NE(faultOf(QStringLiteral("Files"), QString()), "");
}

// Layout direction is global to the process, so it is reset before and after each test so that no
// test leaks its direction into the next.
class LayoutDirectionTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void TearDown() override
    {
        PluginFixture::TearDown();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// Each language is set in turn, and only ar, he and fa may give right-to-left.
TEST_F(LayoutDirectionTest, RightToLeftExactlyForArabicHebrewAndPersian)
{
    for (const char *language : allLanguages) {
        plugin->setLanguage(language);
        const bool rightToLeft = qstrcmp(language, "ar") == 0 || qstrcmp(language, "he") == 0 || qstrcmp(language, "fa") == 0;
        EXPECT_EQ(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight) << language;
    }
}

// A code with no catalogue returns to left-to-right. Shutting down while right-to-left also
// restores the host's left-to-right.
TEST_F(LayoutDirectionTest, LeavingRightToLeftRestoresTheHostsDirection)
{
    plugin->setLanguage("he");
    plugin->setLanguage("fa");
    plugin->setLanguage("xx");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "a missing catalogue shows the source texts";

    plugin->setLanguage("ar");
    plugin->shutdown();
    plugin = nullptr;
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "the host keeps running after shut-down";
}

// When the host was right-to-left before the plugin changed anything, leaving Arabic keeps it
// right-to-left.
TEST_F(LayoutDirectionTest, AHostAlreadyRightToLeftStaysSo)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    plugin->setLanguage("ar");
    plugin->setLanguage("de");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

TEST_F(LayoutDirectionTest, OpenWindowsTurnAround)
{
    FileTransferSettings window;
    plugin->setLanguage("ar");
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    plugin->setLanguage("de");
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
}

// One window with the translation context of its texts.
struct Window {
    const char *name;
    const char *context;
    // Creates the window; the test owns the result through a unique_ptr.
    std::function<QWidget *()> make;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const Window &window, std::ostream *os)
{
    *os << window.name;
}

class WindowLanguageTest : public PluginFixture, public ::testing::WithParamInterface<Window>
{
};

// Every title, label, button and group caption that shows a text of the window's context.
std::vector<std::pair<QWidget *, QString>> shownTexts(QWidget *window)
{
    // The window title comes first, then the text of each label, button and group box found among
    // its descendants; widgets of other types are skipped.
    std::vector<std::pair<QWidget *, QString>> shown{{window, window->windowTitle()}};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown.emplace_back(widget, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown.emplace_back(widget, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            shown.emplace_back(widget, group->title());
    }
    return shown;
}

// Precondition: widget is the window or one that shownTexts collected. The type checks match those
// in shownTexts, which leaves only group boxes for the final cast.
QString currentText(QWidget *widget, QWidget *window)
{
    if (widget == window)
        return window->windowTitle();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return qobject_cast<QGroupBox *>(widget)->title();
}

TEST_P(WindowLanguageTest, OpenWindowShowsTheNewLanguageAtOnce)
{
    plugin->setLanguage("en");
    std::unique_ptr<QWidget> window(GetParam().make());
    const auto english = shownTexts(window.get());
    plugin->setLanguage("de");
    // Widgets hear of a new translator through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    int translated = 0;
    for (const auto &[widget, text] : english) {
        // Each English text is looked up in the German catalogue under the window's context. Texts
        // with no translation, or identical to the English, such as the name "bob", are skipped,
        // but at least one text must change.
        const QString german = context().translator.translate(GetParam().context, text.toUtf8().constData());
        if (german.isEmpty() || german == text)
            continue;
        ++translated;
        EXPECT_EQ(currentText(widget, window.get()).toStdString(), german.toStdString()) << GetParam().name << ": " << quoted(text);
    }
    EXPECT_GT(translated, 0) << GetParam().name << " shows no text of its context";

    // Switching back to English must restore every text captured before the change.
    plugin->setLanguage("en");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (const auto &[widget, text] : english)
        EXPECT_EQ(currentText(widget, window.get()).toStdString(), text.toStdString()) << GetParam().name << " back in English";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLanguageTest,
    ::testing::Values(Window{"Settings", "FileTransferSettingsClass", [] { return new FileTransferSettings(); }},
                      Window{"AntivirusSettings", "AntivirusSettings", [] { return new AntivirusSettings(nullptr); }},
                      Window{"FileDirFrame", "FileDirFrame", [] { return new FileDirFrame(); }},
                      Window{"SendToOne", "FileDirSingleDialog", [] { return new FileDirDialog({QStringLiteral("bob")}); }},
                      Window{"SendToMany", "FileDirMultipleDialog",
                             [] { return new FileDirDialog({QStringLiteral("bob"), QStringLiteral("carol")}); }},
                      Window{"ProcessingFiles", "ProcessingFilesDialog",
                             [] { return new ProcessingFilesDialog(QStringLiteral("/tmp"), {QStringLiteral("bob")}); }}),
    [](const ::testing::TestParamInfo<Window> &info) { return std::string(info.param.name); });

} // namespace

class LinuxWordsTest : public PluginFixture, public ::testing::WithParamInterface<const char *>
{
};

// Sizes once showed a decimal point in every language ("40.5 MB" in German).
TEST_P(LinuxWordsTest, SizesUseTheLanguagesDecimalSeparator)
{
    // 40 × 1048576 + 524288 bytes is 40.5 MiB, so the text must begin "40,5 " or "40.5 ". 1536
    // with the second argument true must begin with 1.5 in the same form, and 2048 must show no
    // fraction.
    plugin->setLanguage(GetParam());
    // A language of the decimal comma writes one; the others keep the point, Arabic and Persian
    // too: their own separator between Latin digits turns the figures around ("7٫26" for 26.7).
    const bool comma = QLocale(QString::fromLatin1(GetParam())).decimalPoint() == QLatin1Char(',');
    const QString separator = comma ? QStringLiteral(",") : QStringLiteral(".");
    EXPECT_TRUE(FTUtility::formatSize(40 * 1048576 + 524288).startsWith(QStringLiteral("40") + separator + QStringLiteral("5 ")))
        << FTUtility::formatSize(40 * 1048576 + 524288).toStdString();
    EXPECT_TRUE(FTUtility::formatSize(1536, true).startsWith(QStringLiteral("1") + separator + QStringLiteral("5 ")));
    EXPECT_FALSE(FTUtility::formatSize(2048).contains(separator)) << "a whole number has no fraction";
}

// The settings once offered sending "from Windows Explorer".
TEST_P(LinuxWordsTest, TheSettingsNameTheFileManager)
{
    // In every language the checkbox text must not mention Windows or Explorer; for en and de it
    // must match exactly.
    plugin->setLanguage(GetParam());
    FileTransferSettings window;
    const auto *check = window.findChild<QCheckBox *>(QStringLiteral("checkExplorerIntegration"));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->text().contains(QLatin1String("Windows"), Qt::CaseInsensitive)) << check->text().toStdString();
    EXPECT_FALSE(check->text().contains(QLatin1String("Explor"), Qt::CaseInsensitive)) << check->text().toStdString();
    const std::map<std::string, QString> expected{{"en", QStringLiteral("Allow sending files from the file manager")},
                                                  {"de", QStringLiteral("Senden von Dateien aus der Dateiverwaltung erlauben")}};
    const auto text = expected.find(GetParam());
    if (text != expected.end()) {
        EXPECT_EQ(check->text(), text->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LinuxWordsTest, ::testing::ValuesIn(allLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
