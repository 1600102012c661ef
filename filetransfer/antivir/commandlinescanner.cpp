// SPDX-License-Identifier: MIT
#include "antivir/commandlinescanner.h"

#include "antivir/scanprocess.h"

#include <QFileInfo>

namespace {

// Must be the same text as the marker in the settings dialog, or stored templates would not be
// recognised.
const QString pathMarker = QStringLiteral("$path");

} // namespace

void CommandLineScanner::setExecutable(const QString &path)
{
    QString value = path.trimmed();
    // Example: "\"/opt/tool/scan\"" becomes /opt/tool/scan. A lone quote is kept, because the size
    // check needs both an opening and a closing quote.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    program = value;
}

void CommandLineScanner::setArgumentTemplate(const QString &value)
{
    argumentTemplate = value;
}

ScanResult CommandLineScanner::scan(const QString &path, const std::atomic<bool> &keepRunning) const
{
    // With no executable nothing is started.
    if (program.isEmpty())
        return ScanResult::NotRun;
    const ScanProcess::Outcome outcome = ScanProcess::run(program, buildArguments(argumentTemplate, path), keepRunning);
    // A tool that could not start, crashed, or was killed because keepRunning turned false gives
    // no verdict.
    if (!outcome.started || !outcome.exitedNormally)
        return ScanResult::NotRun;
    // Checked after the tool has ended, so a file the tool removed shows up as FileGone whatever
    // the exit code was.
    const bool exists = QFileInfo::exists(path);
    if (outcome.exitCode == 0)
        return exists ? ScanResult::Clean : ScanResult::FileGone;
    return exists ? ScanResult::VirusFound : ScanResult::FileGone;
}

QStringList CommandLineScanner::splitArguments(const QString &text)
{
    enum class Quote { None, Single, Double };
    // inWord separates "no word yet" from "an empty word": after '' or "" it is true, so an empty
    // quoted argument is kept as "".
    QStringList words;
    QString word;
    bool inWord = false;
    Quote quote = Quote::None;

    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (quote) {
        case Quote::Single:
            if (c == QLatin1Char('\''))
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == QLatin1Char('"')) {
                quote = Quote::None;
            } else if (c == QLatin1Char('\\') && i + 1 < text.size()
                       && QStringLiteral("\"\\$`").contains(text.at(i + 1))) {
                word += text.at(++i);
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (c.isSpace()) {
                // Runs of blanks produce no empty words, because a word is emitted only once
                // something has started it.
                if (inWord)
                    words.append(word);
                word.clear();
                inWord = false;
            } else if (c == QLatin1Char('\'')) {
                quote = Quote::Single;
                inWord = true;
            } else if (c == QLatin1Char('"')) {
                quote = Quote::Double;
                inWord = true;
            } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                word += text.at(++i);
                inWord = true;
            } else {
                word += c;
                inWord = true;
            }
            break;
        }
    }
    // An unclosed quote ends with the text.
    if (inWord)
        words.append(word);
    return words;
}

// Example: the template --infected "$path" with the path /tmp/a b gives [--infected, /tmp/a b].
// The template --file=$path gives [--file=/tmp/a b]. An empty template splits to no words, so the
// result is the path alone.
QStringList CommandLineScanner::buildArguments(const QString &argumentTemplate, const QString &path)
{
    QStringList arguments = splitArguments(argumentTemplate);
    bool placed = false;
    for (QString &argument : arguments) {
        // Every word that holds the marker is replaced, so a template may use the path more than
        // once.
        if (argument.contains(pathMarker)) {
            // replace() does not look again at the text it put in, so a "$path" inside the
            // file name stays as it is.
            argument.replace(pathMarker, path);
            placed = true;
        }
    }
    if (!placed)
        arguments.append(path);
    return arguments;
}
