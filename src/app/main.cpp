#include "addresses.h"
#include "app/application.h"
#include "app/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App::configure(application);
    Form1 form(QUrl(QString::fromUtf8(Addresses::feedUrl)),
        QUrl(QString::fromUtf8(Addresses::publisherUrl)));
    form.loadAndShow();
    return application.exec();
}
