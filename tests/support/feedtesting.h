#pragma once

#include "app/program.h"
#include "texts/texts.h"
#include "ui/scorewindow.h"

#include "httptestserver.h"
#include "testdata.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QMenu;
namespace Toolkit {
class ListBox;
}

// Runs a timer's handler as its tick would and waits, at most boundMs, for the load it
// starts to end. False when no load ended in time.
bool runLoad(App::Program &program, void (App::Program::*handler)(), int boundMs = 10'000);

// The texts of the list's rows, in order.
QStringList rowsOf(const Toolkit::ListBox &list);

// A shown main window whose feed the loopback server serves at feedPath.
struct FeedWindow
{
    HttpTestServer server;
    App::Program program { server.url(feedPath), QUrl("http://127.0.0.1:1/publisher") };
    Ui::ScoreWindow &form = program.window();
    const Ui::WindowControls &c = form.controls();

    FeedWindow() { program.start(); }

    // Serves a fixture under tests/data as the feed.
    void serve(const QString &fixtureName) { server.serve(feedPath, testData(fixtureName)); }
    // The start-up load and a refresh, run as their timers would run them.
    bool startupLoad() { return runLoad(program, &App::Program::onStartupTimer); }
    bool refresh() { return runLoad(program, &App::Program::onRefreshTimer); }
    // A click on a row, as the user chooses a match.
    void userSelects(int row);
};

// How the user reaches the window's menu and its entries.
enum class MenuInput
{
    Mouse,
    Keyboard,
};

// Opens the window's menu as the user does, by a right click on the details or the Menu key;
// null when it did not show.
QMenu *openWindowMenu(Ui::ScoreWindow &form, MenuInput input);
// Chooses the entry of an open menu that reads text: a click on it (the pointer rested on an
// entry that opens a submenu), or Down until it is the active one and Return (Right for an
// entry that opens a submenu). False when no entry reads text, the keys did not reach it, or
// the submenu it opens did not show.
bool chooseMenuEntry(QMenu &menu, const QString &text, MenuInput input);

// What the window shows after a load.
struct Shown
{
    QStringList rows;
    QString banner;
    QString count;
    int selected = -1;
    QString details;

    static Shown of(const Ui::ScoreWindow &form);
    bool operator==(const Shown &) const = default;
};
char *toString(const Shown &shown);
Q_DECLARE_METATYPE(Shown)

// A load that listed rows, selected the first and shows details, saying banner.
Shown listed(
    const QStringList &rows, const QString &details, const QString &banner = Texts::doneBanner);

// A feed's path and query as people write them and pages link them, and as the server must
// be asked for them: percent-encoded, as a browser sends them.
struct WrittenPath
{
    const char *name;
    QString written;
    QString requested;
};
// A space, an encoded space and letters beyond ASCII, each of which an address must keep
// through the command line, the feed address dialog and a drop.
QList<WrittenPath> writtenPaths();

// Receives the addresses that the desktop would have opened.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened << url; }
};
