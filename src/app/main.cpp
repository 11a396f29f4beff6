#include "addresses.h"
#include "app/application.h"
#include "app/autostart.h"
#include "app/commandline.h"
#include "app/program.h"
#include "app/settings.h"
#include "desktop/sessionbus.h"
#include "desktop/singleinstance.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application object exists, which would need a display.
    App::CommandLine commandLine;
    switch (commandLine.parse(App::argumentsOf(argc, argv))) {
    case App::CommandLine::Outcome::ShowHelp:
        print(stdout, commandLine.helpText());
        return 0;
    case App::CommandLine::Outcome::ShowVersion:
        print(stdout, commandLine.versionText());
        return 0;
    case App::CommandLine::Outcome::UsageError:
        print(stderr, commandLine.errorText());
        return App::CommandLine::usageErrorStatus;
    case App::CommandLine::Outcome::Run:
        break;
    }

    // QT_LOGGING_RULES, read after these rules, can still say otherwise.
    if (commandLine.verbose())
        QLoggingCategory::setFilterRules(QStringLiteral("stumpticker.*.info=true"));
    // Before the toolkit, whose accessibility bridge reaches for the session bus as the window
    // first shows: it would launch a bus where there is none, and wait for one that does not
    // answer.
    const std::optional<QByteArray> startedBus = Desktop::settleSessionBus();
    // Read before the toolkit takes them from the environment.
    const QVariantMap platformData = Desktop::SingleInstance::platformDataFromEnvironment();
    QApplication application(argc, argv);
    App::configure(application);
    // The browser the window opens finds the session's bus as this program was given it.
    const Desktop::LaunchEnvironment launches(startedBus);
    // A window already open for this user and session takes this start's address.
    Desktop::SingleInstance instance(
        Desktop::SingleInstance::sessionBus(), Desktop::applicationId());
    if (instance.start(commandLine.feed(), platformData)
        == Desktop::SingleInstance::Start::HandedOver)
        return 0;
    // The settings file is read here, once, whatever the feed's address comes from.
    const App::Settings settings(App::settingsFilePath());
    // The feeds given on the command line are this run's only; else the settings file's list.
    const QList<QUrl> &given = commandLine.feeds();
    const std::optional<QUrl> firstGiven
        = given.isEmpty() ? std::nullopt : std::optional<QUrl>(given.constFirst());
    App::Program program(
        App::chooseFeed(firstGiven, settings, QString::fromUtf8(Addresses::feedUrl)),
        QUrl(QString::fromUtf8(Addresses::publisherUrl)));
    program.useSettings(settings);
    program.useFeeds(given.isEmpty() ? settings.feeds().addresses : given, !given.isEmpty());
    program.setLoginStart(App::loginStart());
    if constexpr (Addresses::refreshIntervalMs > 0)
        program.window().controls().refreshTimer->setInterval(Addresses::refreshIntervalMs);
    program.followInstance(instance);
    // Opens where the user last dragged it.
    program.start();
    return application.exec();
}
