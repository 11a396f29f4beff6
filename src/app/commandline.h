#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace App {

// The program's options, read before any window exists so that --help, --version and a
// mistake on the command line need no display.
class CommandLine
{
public:
    enum class Outcome
    {
        Run, // open the window
        ShowHelp, // print helpText() and end with status 0
        ShowVersion, // print versionText() and end with status 0
        UsageError, // print errorText() on stderr and end with usageErrorStatus
    };
    static constexpr int usageErrorStatus = 2;

    CommandLine();

    // arguments as main() gets them, the program's name first.
    Outcome parse(const QStringList &arguments);

    // The address given as the argument or with --feed, if any; of --feed given more than
    // once, the last.
    std::optional<QUrl> feed() const
    {
        return m_feeds.isEmpty() ? std::nullopt : std::optional<QUrl>(m_feeds.constLast());
    }
    // Every address given, in the order given: the feeds this run reads.
    const QList<QUrl> &feeds() const { return m_feeds; }
    // --verbose: every load is logged, not only the reasons of failed ones.
    bool verbose() const { return m_verbose; }

    QString helpText() const;
    QString versionText() const;
    // The problem and the hint to --help, one line each.
    QString errorText() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_feedOption;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_versionOption;
    QCommandLineOption m_verboseOption;
    QList<QUrl> m_feeds;
    bool m_verbose = false;
    QString m_problem;
};

// main()'s arguments as text, decoded as the locale encodes file names and addresses.
QStringList argumentsOf(int argc, char *argv[]);

} // namespace App
