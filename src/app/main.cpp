#include "addresses.h"
#include "app/application.h"
#include "app/commandline.h"
#include "app/feedchoice.h"
#include "app/form1.h"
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
    QApplication application(argc, argv);
    App::configure(application);
    Form1 form(App::chooseFeed(commandLine.feed(), App::settingsFilePath(),
                   QString::fromUtf8(Addresses::feedUrl)),
        QUrl(QString::fromUtf8(Addresses::publisherUrl)));
    if constexpr (Addresses::refreshIntervalMs > 0)
        form.controls().Timer1->setInterval(Addresses::refreshIntervalMs);
    form.loadAndShow();
    return application.exec();
}
