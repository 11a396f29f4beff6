#include "app/autostart.h"
#include "app/program.h"
#include "app/settings.h"
#include "app/settingsfile.h"
#include "toolkit/label.h"
#include "ui/scorewindow.h"
#include "ui/windowmenu.h"

#include "feedtesting.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

// The program as its start makes it: the settings read once into the user's choices, the
// choices saved from the window's menu, and what could not be done said in the progress line.

namespace {

QAction *entry(Ui::ScoreWindow &form, const QString &text)
{
    for (QAction *action : form.windowMenu().menu().actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QByteArray largeSettings(qint64 size)
{
    QByteArray text = "feed=http://127.0.0.1:1/live.xml\nabove=true\n";
    text += QByteArray(size - text.size(), '#');
    return text;
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void settingsTakenIntoTheChoices();
    void tooLargeSettingsFileRefused_data();
    void tooLargeSettingsFileRefused();
    void failureSaysItsReasonFirst_data();
    void failureSaysItsReasonFirst();
};

void TestProgram::settingsTakenIntoTheChoices()
{
    QTemporaryDir home;
    const QString path = home.filePath("stumpticker.conf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("teams=India; Australia\nnotify=results\npanel=false\nabove=true\nhidden=true\n"
               "position=40,50\n");
    file.close();

    FeedWindow w;
    const App::Settings settings(path);
    QVERIFY(!settings.readProblem());
    // The file's lines are read once: the choices do not follow the file afterwards.
    QVERIFY(QFile::remove(path));
    w.program.useSettings(settings);
    const Feed::UserChoices &choices = w.program.choices();
    QCOMPARE(choices.notifyLevel(), Feed::NotifyLevel::ResultsOnly);
    QVERIFY(!choices.showInPanel());
    QVERIFY(choices.keepAbove());
    QVERIFY(choices.hidden());
    QCOMPARE(choices.place(), QPoint(40, 50));
    QCOMPARE(w.program.scoreNotices().level(), Feed::NotifyLevel::ResultsOnly);
    QVERIFY(w.form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!entry(w.form, Texts::menuShowInPanel)->isChecked());
    QCOMPARE(w.form.feed().followedTeams(), choices.followedTeams());

    // A choice made in the menu is saved to the file.
    QAction *keepAbove = entry(w.form, Texts::menuKeepAbove);
    keepAbove->trigger();
    QVERIFY(!choices.keepAbove());
    QCOMPARE(App::switchSetting(path, u"above", true), false);
}

void TestProgram::tooLargeSettingsFileRefused_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");

    QTest::newRow("1 MiB is read") << App::SettingsFile::largestSize << false;
    QTest::newRow("a byte more is not") << App::SettingsFile::largestSize + 1 << true;
    QTest::newRow("20 MB") << qint64(20'000'000) << true;
}

void TestProgram::tooLargeSettingsFileRefused()
{
    QFETCH(qint64, size);
    QFETCH(bool, refused);

    QTemporaryDir home;
    const QString path = home.filePath("stumpticker.conf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(largeSettings(size)), size);
    file.close();

    FeedWindow w;
    const App::Settings settings(path);
    w.program.useSettings(settings);
    QCOMPARE(bool(settings.readProblem()), refused);
    // Refused, the defaults hold, the progress line says why, and the file is left alone.
    QCOMPARE(w.program.choices().keepAbove(), !refused);
    const Toolkit::Label &progress = *w.c.progressLine;
    if (!refused) {
        QCOMPARE(progress.caption(), QString());
        return;
    }
    QCOMPARE(progress.caption(), Texts::settingsNotUsedShort.arg(Texts::settingsTooLargeReason));
    QVERIFY2(progress.toolTip().contains(path), qPrintable(progress.toolTip()));
    QVERIFY(progress.toolTip().startsWith(Texts::settingsNotUsedText.arg(QString())));
    entry(w.form, Texts::menuKeepAbove)->trigger();
    QCOMPARE(QFileInfo(path).size(), size);
    // The load that follows says its own words, with no tooltip left from before.
    w.serve("three.xml");
    QVERIFY(w.startupLoad());
    QCOMPARE(progress.caption(), Texts::doneBanner);
    QCOMPARE(progress.toolTip(), QString());
}

void TestProgram::failureSaysItsReasonFirst_data()
{
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("wholeText");

    QTest::newRow("a switch") << Texts::menuKeepAbove << Texts::settingNotSavedShort
                              << Texts::settingNotSavedText;
    QTest::newRow("start at login") << Texts::menuStartAtLogin << Texts::startAtLoginFailedShort
                                    << Texts::startAtLoginFailedText;
}

void TestProgram::failureSaysItsReasonFirst()
{
    QFETCH(QString, entryText);
    QFETCH(QString, shortText);
    QFETCH(QString, wholeText);

    // Deep folders whose parent is a file: neither can be made, whoever runs the test.
    QTemporaryDir home;
    QFile blocker(home.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString deep
        = home.filePath("blocker/a-long-folder-name-that-the-progress-line-cannot-show-whole/x");
    FeedWindow w;
    w.program.choices().setWriter(App::settingWriter(deep + "/stumpticker.conf"));
    const QString autostart = deep + "/autostart/stumpticker.desktop";
    w.program.setLoginStart({ [autostart] { return App::Autostart(autostart).isEnabled(); },
        [autostart](bool on) -> std::optional<Feed::SaveProblem> {
            App::Autostart entry(autostart);
            if (entry.setEnabled(on))
                return std::nullopt;
            return Feed::SaveProblem { entry.reason(), entry.errorString() };
        } });

    QAction *action = entry(w.form, entryText);
    QVERIFY(action);
    action->trigger();
    const Toolkit::Label &progress = *w.c.progressLine;
    const QString caption = progress.caption();
    const QString tip = progress.toolTip();
    // The reason, short, comes first; the path, long, only in the tooltip with the rest.
    QVERIFY2(!caption.contains(u'/'), qPrintable(caption));
    QVERIFY2(caption.endsWith(shortText.section(u'%', 1).mid(1)), qPrintable(caption));
    QVERIFY2(tip.startsWith(wholeText.section(u'%', 0, 0)), qPrintable(tip));
    QVERIFY2(tip.contains(deep), qPrintable(tip));
}

STUMPTICKER_TEST_MAIN(TestProgram)
#include "tst_program.moc"
