#include "app/commandline.h"

#include "app/settings.h"
#include "buildconfig.h"
#include "texts/texts.h"

#include <algorithm>

namespace App {

namespace {

// Qt's messages read "Unknown option 'x'."; ours follow the usual "program: problem" form.
QString asProblem(QString message)
{
    if (message.endsWith(u'.'))
        message.chop(1);
    if (!message.isEmpty())
        message[0] = message[0].toLower();
    return message;
}

// The argument, as written, that holds the first of the unknown option names, so that
// "-platform" is named as such rather than as the letters p, l, a and t.
QString firstUnknownArgument(const QStringList &arguments, const QStringList &unknownNames)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == u"--")
            break;
        if (argument.startsWith(u"--")) {
            if (unknownNames.contains(argument.mid(2).section(u'=', 0, 0)))
                return argument;
        } else if (argument.startsWith(u'-')) {
            for (const QChar letter : argument.mid(1)) {
                if (unknownNames.contains(QString(letter)))
                    return argument;
            }
        }
    }
    return {};
}

} // namespace

CommandLine::CommandLine()
    : m_feedOption({ QStringLiteral("f"), QStringLiteral("feed") },
        QStringLiteral("Read the live-scores feed at URL."), QStringLiteral("URL"))
    , m_helpOption({ QStringLiteral("h"), QStringLiteral("help") },
          QStringLiteral("Show this help and exit."))
    , m_versionOption({ QStringLiteral("v"), QStringLiteral("version") },
          QStringLiteral("Show the version and exit."))
    , m_verboseOption(QStringLiteral("verbose"),
          QStringLiteral("Log every load on standard error, not only why one failed."))
{
    // GNU forms: -f URL, -fURL, --feed URL and --feed=URL.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    m_parser.addOption(m_feedOption);
    m_parser.addOption(m_helpOption);
    m_parser.addOption(m_versionOption);
    m_parser.addOption(m_verboseOption);
    // As a desktop entry's %u hands it over: a feed: link or a web address.
    m_parser.addPositionalArgument(QStringLiteral("URL"), QStringLiteral("The feed's address."));
}

CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    m_feeds.clear();
    m_verbose = false;
    m_problem.clear();
    if (!m_parser.parse(arguments)) {
        const QString unknown = firstUnknownArgument(arguments, m_parser.unknownOptionNames());
        m_problem = unknown.isEmpty() ? asProblem(m_parser.errorText())
                                      : QStringLiteral("unknown option '%1'").arg(unknown);
        return Outcome::UsageError;
    }
    if (m_parser.isSet(m_helpOption))
        return Outcome::ShowHelp;
    if (m_parser.isSet(m_versionOption))
        return Outcome::ShowVersion;
    // The addresses of --feed, each time it is given, or one as the argument.
    const QStringList addresses = m_parser.values(m_feedOption) + m_parser.positionalArguments();
    const qsizetype given = std::max<qsizetype>(1, m_parser.values(m_feedOption).size());
    if (addresses.size() > given) {
        m_problem = QStringLiteral("unexpected argument '%1'").arg(addresses.at(given));
        return Outcome::UsageError;
    }
    m_verbose = m_parser.isSet(m_verboseOption);
    for (const QString &text : addresses) {
        const QUrl address = Feed::webAddressFrom(text);
        if (!Feed::isWebAddress(address)) {
            m_problem = QStringLiteral("'%1' is not an http or https address").arg(text);
            m_feeds.clear();
            return Outcome::UsageError;
        }
        m_feeds.append(address);
    }
    return Outcome::Run;
}

QString CommandLine::helpText() const
{
    return Texts::helpText();
}

QString CommandLine::versionText() const
{
    return Texts::versionText(QString::fromLatin1(BuildConfig::version));
}

QString CommandLine::errorText() const
{
    return Texts::usageErrorText(m_problem);
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace App
