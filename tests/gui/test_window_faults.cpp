// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Window behaviour that a new user meets in every front-end, on toy forms in
// real Qt windows (offscreen): the wheel over a list, the tab order, the help
// window's size and keys, Cancel in the progress window, the icons and the
// function keys.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/helpwin.h"
#include "core/mainform.h"
#include "core/process.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "qt/application.h"
#include "qt/formwindow.h"
#include "qt/qtprocessrunner.h"
#include "qt/toolicons.h"
#include "support/fakes.h"
#include "support/toyform.h"

using namespace korvel;
using korvel::qt::FormWindow;
using korvel::testing::ToyForm;
using korvel::testing::Workspace;
namespace fs = std::filesystem;

namespace {

// One notch of the wheel over the middle of a widget, delivered as the
// platform delivers it: a widget that ignores it passes it to its parent.
void TurnWheel(QWidget* w) {
  const QPointF at = QRectF(w->rect()).center();
  QWheelEvent event(at, QPointF(w->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&event);  // only the platform's own wheel events travel to the parent
  qApp->notify(w, &event);
}

// The names of the widgets Tab reaches from start, in order, back to it.
QStringList TabChain(QWidget* start) {
  QStringList names;
  for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(start->window()) && w->isEnabled())
      names << w->objectName();
    if (names.size() > 200) break;
  }
  return names;
}

// Answers the next modal window from inside its event loop.
void WhenModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
    } else {
      WhenModal(act);
    }
  });
}

std::unique_ptr<TForm1Base> MakeToy(Environment& env) {
  return std::make_unique<ToyForm>(kit::Program("gstwall2d"), env);
}

}  // namespace

class WindowFaults : public QObject {
  Q_OBJECT

  std::unique_ptr<Workspace> ws;
  std::unique_ptr<qt::FrontEndApp> app;

  ToyForm& form() { return static_cast<ToyForm&>(app->form()); }
  QWidget* mainWindow() { return app->mainWindow().window(); }
  QAction* action(const char* name) { return mainWindow()->findChild<QAction*>(name); }
  void start(const Headless::Factory& make = &MakeToy) { start(make, ws->env); }
  void start(const Headless::Factory& make, Environment& env) {
    app = std::make_unique<qt::FrontEndApp>(kit::Program("gstwall2d"), make, env);
    app->show();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
  }
  void writeHelp(const char* file, int lines, int width) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += std::to_string(i % 10) + std::string(static_cast<std::size_t>(width - 2), 'w') + "$\n";
    fs::create_directories(ws->dir / "help" / "stwall2d");
    Workspace::write(ws->dir / "help" / "stwall2d" / file, text);
  }
  FormWindow& helpWindow() { return *app->windowOf(form().helpWindow()); }
  QPlainTextEdit* helpMemo() { return qobject_cast<QPlainTextEdit*>(helpWindow().widget("HelpMemo")); }

 private slots:
  void init() { ws = std::make_unique<Workspace>(); }
  void cleanup() {
    app.reset();
    ws.reset();
  }

  // A list under the pointer keeps its choice while the form scrolls; with
  // the focus it turns. A number box passes the wheel on too.
  void wheelScrollsTheFormUnlessTheListHasTheFocus() {
    forms::Form model("Form1");
    model.setScrolling(true);
    model.setSize(400, 200);
    std::vector<std::string> events;
    auto& list = model.add<forms::ComboBox>("VarFncBox");
    list.setGeometry(150, 40, 120, 21);
    list.setItems({"dlavx2", "dlsep2", "dlspx2"});
    list.setItemIndex(0);
    list.onClick = [&] { events.push_back("select:" + list.text()); };
    model.add<forms::Edit>("NsimBox").setGeometry(150, 70, 90, 21);
    model.add<forms::Label>("LowLabel").setGeometry(8, 900, 60, 16);
    FormWindow window(model);
    model.show();
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    auto* combo = qobject_cast<QComboBox*>(window.widget("VarFncBox"));
    QScrollBar* bar = window.scrollBox()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    window.widget("NsimBox")->setFocus();
    TurnWheel(combo);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(list.itemIndex(), 0);
    QVERIFY(events.empty());
    QVERIFY2(bar->value() > 0, "the form scrolls instead");

    bar->setValue(0);
    TurnWheel(window.widget("NsimBox"));
    QVERIFY(bar->value() > 0);

    combo->setFocus();
    TurnWheel(combo);
    QCOMPARE(list.itemIndex(), 1);
    QCOMPARE(events, std::vector<std::string>{"select:dlsep2"});
  }

  // Controls made in any order, a radio group set higher than its row and
  // a box inside a group box: Tab goes by rows, each from the left.
  void tabFollowsTheScreenWhateverTheBuildOrder() {
    forms::Form model("Form1");
    model.setScrolling(true);
    model.setSize(500, 400);
    auto edit = [&](const char* name, int left, int top) { model.add<forms::Edit>(name).setGeometry(left, top, 80, 21); };
    edit("Row3Box", 232, 55);
    auto& help = model.add<forms::Button>("Row1HelpButton");
    help.setGeometry(8, 10, 40, 16);
    help.setTabStop(false);
    edit("Row1Right", 400, 7);
    edit("Row1Left", 232, 7);
    model.add<forms::CheckBox>("Row2Check").setGeometry(56, 34, 200, 17);
    auto& radio = model.add<forms::RadioGroup>("Row4Group");
    radio.setGeometry(320, 72, 150, 33);
    radio.setItems({"phi", "tan(phi)"});
    radio.setColumns(2);
    edit("Row4Box", 232, 79);
    auto& group = model.add<forms::GroupBox>("Group1");
    group.setGeometry(8, 120, 300, 50);
    auto& inner = model.add<forms::Edit>("InnerBox");
    inner.setParentName("Group1");
    inner.setGeometry(224, 20, 60, 21);
    edit("BelowGroupBox", 100, 180);
    FormWindow window(model);
    const QStringList expected{"Row1Right",   "Row2Check", "Row3Box",      "Row4Box",
                               "Row4Group_0", "Row4Group_1", "InnerBox", "BelowGroupBox"};
    QCOMPARE(TabChain(window.widget("Row1Left")), expected);
  }

  // On a main window whose lower rows are built at the first key press:
  // Tab runs down the boxes and check boxes without the Help buttons, and
  // Shift+Tab from the title wraps to the last box.
  void tabRunsDownTheRowsOfALateBuiltMainWindow() {
    start([](Environment& env) -> std::unique_ptr<TForm1Base> {
      auto form = std::make_unique<ToyForm>(kit::Program("gstwall2d"), env);
      form->setSize(740, 160);  // the head's lower rows and the toy's rows lie below the first screenful
      return form;
    });
    auto* title = qobject_cast<QLineEdit*>(app->mainWindow().widget("JobTitleBox"));
    title->setFocus();
    QStringList reached;
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"BasenameBox", "EchoDataCheckBox", "VerboseCheckBox", "DebugCheckBox", "CountBox",
                                   "SizeBox", "JobTitleBox"}));
    QTest::keyClick(title, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("SizeBox"));
  }

  // The help window shows every character of every line in the font it
  // uses, and its text grows with the window.
  void helpWindowShowsTheWholeTextAndGrowsWithTheWindow() {
    writeHelp("HelpCount.txt", 20, 100);
    start();
    form().get<forms::Button>("CountHelpButton").fireClick();
    QVERIFY(form().helpWindow().showing());
    QPlainTextEdit* memo = helpMemo();
    QWidget* window = helpWindow().window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QTRY_COMPARE(memo->verticalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(memo->font());
    QVERIFY(memo->viewport()->width() >= metrics.horizontalAdvance(QString(100, 'w')));
    QVERIFY(memo->width() + 8 <= window->width());

    const QRect memoBefore = memo->geometry();
    QWidget* ok = helpWindow().widget("HelpOKButton");
    const QRect okBefore = ok->geometry();
    window->resize(window->width() + 100, window->height() + 60);
    QTRY_COMPARE(memo->geometry(), memoBefore.adjusted(0, 0, 100, 60));
    QCOMPARE(ok->geometry(), okBefore.translated(50, 60));
  }

  // Taller than the screen allows: the window fits on the screen and the
  // text scrolls, with room for the scroll bar beside every line.
  void helpTextTallerThanTheScreenScrolls() {
    writeHelp("HelpCount.txt", 300, 60);
    start();
    form().get<forms::Button>("CountHelpButton").fireClick();
    QPlainTextEdit* memo = helpMemo();
    QWidget* window = helpWindow().window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->height() <= window->screen()->availableGeometry().height());
    QTRY_VERIFY(memo->verticalScrollBar()->isVisible());
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(memo->horizontalScrollBar()->maximum(), 0);
  }

  void enterAndEscapeCloseTheHelpWindow() {
    writeHelp("HelpCount.txt", 5, 20);
    start();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      form().get<forms::Button>("CountHelpButton").fireClick();
      QWidget* window = helpWindow().window();
      QVERIFY(QTest::qWaitForWindowActive(window));
      helpMemo()->setFocus();
      QTest::keyClick(helpMemo(), key);
      QVERIFY2(!form().helpWindow().showing(), key == Qt::Key_Return ? "Enter" : "Escape");
      QVERIFY(!window->isVisible());
    }
  }

  // Cancel in the progress window: the run is said to be cancelled, and
  // the statistics file the engine had begun is no result.
  void cancelInTheProgressWindowEndsTheRunAsCancelled() {
    fs::create_directories(ws->dir / "bin");
    const fs::path engine = ws->dir / "bin" / "stwall2d";
    Workspace::write(engine,
                     "#!/bin/sh\nbase=\"${1%.dat}\"\necho 'Initial generator seed = 1' > \"$base.stt\"\nexec sleep 30\n");
    fs::permissions(engine, fs::perms::owner_all);
    qt::QtProcessRunner runner;
    runner.setShowDelay(0);
    Environment env{ws->style, ws->dialogs, runner, ws->printer};
    start(&MakeToy, env);
    ws->dialogs.take();

    bool cancelled = false;
    WhenModal([&](QWidget* w) {
      QCOMPARE(w->objectName(), QString("ProgressDialog"));
      QVERIFY(QTest::qWaitFor([&] { return fs::exists(ws->dir / "stwall2d.stt"); }, 5000));
      w->findChild<QPushButton*>("ProgressCancel")->click();
      cancelled = true;
    });
    action("RunStwall2d")->trigger();
    QVERIFY(cancelled);
    QCOMPARE(ws->dialogs.take(), std::vector<std::string>{"Error: " + RunCancelledMessage(kit::Program("gstwall2d"))});
    QVERIFY(fs::exists(ws->dir / "stwall2d.stt"));
    QVERIFY(!action("MenuViewSummary")->isEnabled());
  }

  // Theme icons by their standard names where the theme has them, drawn
  // ones otherwise and for the results; a window icon.
  void iconsComeFromTheThemeWithDrawnOnesAsFallback() {
    QTemporaryDir icons;
    QVERIFY(icons.isValid());
    const QString theme = icons.path() + "/KorvelTest";
    QVERIFY(QDir().mkpath(theme + "/16x16/actions"));
    QFile index(theme + "/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=KorvelTest\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QVERIFY(red.save(theme + "/16x16/actions/document-new.png"));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({icons.path()});
    QIcon::setThemeName("KorvelTest");
    start();
    const QString fromTheme = action("FileNew")->icon().name();
    const bool drawnOpen = action("FileOpen")->icon().name().isEmpty() && !action("FileOpen")->icon().isNull();
    const bool drawnResult = action("MenuViewSummary")->icon().name().isEmpty();
    // Drawn icons are drawn when first shown, in every mode a button uses.
    const QIcon open = action("FileOpen")->icon();
    const QImage openNormal = open.pixmap(16, 16).toImage();
    const QImage openDisabled = open.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    const QImage window = mainWindow()->windowIcon().pixmap(32, 32).toImage();
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
    QCOMPARE(fromTheme, QString("document-new"));
    QVERIFY(drawnOpen);
    QVERIFY(drawnResult);
    QVERIFY(!mainWindow()->windowIcon().isNull());
    QCOMPARE(openNormal.size(), QSize(16, 16));
    QCOMPARE(openDisabled.size(), QSize(16, 16));
    QVERIFY(openNormal != openDisabled);
    QCOMPARE(window.size(), QSize(32, 32));
    QVERIFY(window.pixelColor(16, 8).alpha() > 0);  // the icon's background is drawn
  }

  // Drawn icons are drawn for the device pixels they show on: at every
  // scale factor the picture has the device size and ratio, and the shapes
  // drawn without antialiasing keep hard edges (an enlarged 16-pixel
  // picture would be blurred). The window icon is drawn for any size.
  void drawnIconsAreSharpAtEveryScale() {
    start();
    struct Case {
      const char* action;
      bool hardEdges;  // drawn without antialiasing
    };
    const Case cases[] = {{"FileNew", true},  {"FileOpen", true}, {"FileSave", true},
                          {"FilePrint", true}, {"MenuViewSummary", false}, {"HelpAbout", false}};
    for (const Case& c : cases) {
      const QIcon icon = korvel::qt::DrawnIcon(form().action(c.action));
      for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const QString what = QString("%1 at %2").arg(c.action).arg(scale);
        const QPixmap picture = icon.pixmap(QSize(16, 16), scale);
        QCOMPARE(picture.size(), QSize(qRound(16 * scale), qRound(16 * scale)));
        QCOMPARE(picture.devicePixelRatio(), scale);
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0, partial = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            opaque += alpha == 255;
            partial += alpha > 0 && alpha < 255;
          }
        QVERIFY2(opaque > image.width() * image.height() / 4, qPrintable(what));
        if (c.hardEdges) QVERIFY2(partial == 0, qPrintable(what));
      }
    }
    const QIcon window = mainWindow()->windowIcon();
    for (const int size : {16, 48, 256}) QCOMPARE(window.pixmap(size, size).size(), QSize(size, size));
  }

  void functionKeysRunAndShowTheDocumentation() {
    writeHelp("HelpDoc.txt", 3, 10);
    start();
    QTest::keyClick(mainWindow(), Qt::Key_F5);
    QCOMPARE(ws->runner.commands.size(), std::size_t(1));
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    QVERIFY(form().helpWindow().showing());
    QCOMPARE(form().helpWindow().caption(), std::string("Help: STWALL2D Description"));
  }
};

QTEST_MAIN(WindowFaults)
#include "test_window_faults.moc"
