#include "addresses.h"
#include "app/application.h"
#include "app/commandline.h"
#include "app/feedchoice.h"
#include "app/form1.h"
#include "app/scorenotices.h"
#include "app/singleinstance.h"
#include "app/windowplace.h"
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
    // Read before the toolkit takes them from the environment.
    const QVariantMap platformData = App::SingleInstance::platformDataFromEnvironment();
    QApplication application(argc, argv);
    App::configure(application);
    // A window already open for this user and session takes this start's address.
    App::SingleInstance instance(App::SingleInstance::sessionBus(), App::applicationId());
    if (instance.start(commandLine.feed(), platformData) == App::SingleInstance::Start::HandedOver)
        return 0;
    Form1 form(App::chooseFeed(commandLine.feed(), App::settingsFilePath(),
                   QString::fromUtf8(Addresses::feedUrl)),
        QUrl(QString::fromUtf8(Addresses::publisherUrl)));
    form.setSettingsFile(App::settingsFilePath());
    form.setNotifyOnScoreChanges(App::notifySetting(App::settingsFilePath()));
    if constexpr (Addresses::refreshIntervalMs > 0)
        form.controls().Timer1->setInterval(Addresses::refreshIntervalMs);
    QObject::connect(&instance, &App::SingleInstance::addressHandedOver, &form,
        [&form](const QUrl &address) { form.useFeedAddress(Feed::FeedAddress(address)); });
    QObject::connect(&instance, &App::SingleInstance::raiseRequested, &form,
        [&form](const QString &activationToken) { App::bringToFront(form, activationToken); });
    // Opens where the user last dragged it.
    App::WindowPlace place(form, App::settingsFilePath());
    form.loadAndShow(place.saved());
    return application.exec();
}
