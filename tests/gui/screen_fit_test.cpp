// The window on small screens and at large scales: every button of the bottom row stays in sight
// and can be clicked, however narrow the screen; the lines view opens beside the window where the
// screen has room, otherwise over the pages only, and keeps the place and size the user gives it.
#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/LinesView.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "support/PageDriver.h"
#include "support/WindowSession.h"
#include "widgets/ScreenFit.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::WindowSession;
using W = corvid::MainConfigDialog;

namespace {

constexpr W::Control kBottomRow[] = {W::SaveAndClose, W::SaveAndAddMore, W::Cancel,       W::SaveLabel,
                                     W::SaveTaskbar,  W::ShowSettings,   W::UndoLastSave, W::ShowLines};

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowSession> s;

    QRect placeOf(int id) const {
        QWidget* control = s->control(id);
        return QRect(control->mapTo(s->window.get(), QPoint(0, 0)), control->size());
    }

private slots:
    void init() { s = std::make_unique<WindowSession>(); }
    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    // Whatever the room, each control of the bottom row lies whole inside the window, below the
    // scrolled part, on none of the others, and stays there when the pages scroll sideways; a
    // click on the last of them works.
    void bottomRowStaysWhole_data() {
        QTest::addColumn<QSize>("available");
        QTest::newRow("a little lower than the window") << QSize(1000, 600);
        QTest::newRow("1366 x 768 at scale 2") << QSize(683, 384);
        QTest::newRow("a small screen") << QSize(640, 450);
        QTest::newRow("narrower than three buttons") << QSize(420, 420);
    }
    void bottomRowStaysWhole() {
        QFETCH(QSize, available);
        s->window->fitInto(available);
        const QRect window = s->window->rect();
        QVERIFY(window.width() <= available.width() && window.height() <= available.height());
        auto* scroller = s->window->findChild<QScrollArea*>(QStringLiteral("windowScroller"));
        QVERIFY(scroller);
        for (int scrolled : {0, 1}) {
            scroller->horizontalScrollBar()->setValue(scrolled * scroller->horizontalScrollBar()->maximum());
            QList<QRect> taken;
            for (int id : kBottomRow) {
                const QRect place = placeOf(id);
                QVERIFY2(window.contains(place), qPrintable(QString::number(id)));
                QVERIFY2(place.top() > scroller->geometry().bottom(), qPrintable(QString::number(id)));
                QVERIFY(s->control(id)->isVisible());
                for (const QRect& other : taken)
                    QVERIFY2(!other.intersects(place), qPrintable(QString::number(id)));
                taken << place;
            }
        }
        // "Lines View...", the last of the row, answers a click.
        s->click(W::ShowLines);
        QVERIFY(s->linesView() && s->linesView()->isVisible());
    }

    // Where the lines view opens, 560 pixels wide by choice, at least 400 by 160, for a window
    // whose pages lie between y 120 and 600: the frame rectangle it gets.
    void linesViewPlace_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("place");
        const QRect screen(0, 0, 1920, 1200);
        QTest::newRow("room on the right") << screen << QRect(100, 50, 770, 680) << QRect(870, 50, 560, 680);
        QTest::newRow("room on the left only") << screen << QRect(1100, 50, 770, 680) << QRect(540, 50, 560, 680);
        QTest::newRow("less room on both sides: the roomier, as wide as it is")
            << QRect(0, 0, 1366, 768) << QRect(150, 40, 770, 680) << QRect(920, 40, 446, 680);
        QTest::newRow("too little room on either side: over the pages only")
            << QRect(0, 0, 1366, 768) << QRect(298, 40, 770, 680) << QRect(966, 120, 400, 480);
        QTest::newRow("the window fills the screen: over the pages only, at the roomier side")
            << QRect(0, 0, 683, 384) << QRect(10, 5, 660, 370) << QRect(283, 120, 400, 264);
        QTest::newRow("the pages too low for the view: up from their foot, at the roomier side")
            << QRect(0, 0, 455, 256) << QRect(8, 30, 440, 220) << QRect(0, 96, 400, 160);
        QTest::newRow("the window reaches below the screen: moved up into it")
            << QRect(0, 0, 1920, 1080) << QRect(100, 600, 770, 680) << QRect(870, 400, 560, 680);
        QTest::newRow("a second screen to the right")
            << QRect(1920, 0, 1920, 1080) << QRect(2000, 100, 770, 680) << QRect(2770, 100, 560, 680);
    }
    void linesViewPlace() {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(QRect, place);
        const QRect pages(window.left() + 4, 120, window.width() - 8, 480);
        QCOMPARE(placeBeside(screen, window, 560, 400, 160, pages), place);
    }

    // The view keeps the place and size the user gave it for the session, closed and opened again.
    void linesViewKeepsItsPlace() {
        s->click(W::ShowLines);
        LinesView* view = s->linesView();
        QVERIFY(view && view->isVisible());
        const QRect moved = view->geometry().translated(-15, 20).adjusted(0, 0, -30, 40);
        view->setGeometry(moved);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        s->click(W::ShowLines);
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), moved);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
