// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Every registered front-end on the desktops engineers use: to a screen
// reader every input control of its windows has a name of its own and
// every Help button names its topic; under a dark theme every text reads
// against its background; a job title, a folder and a file name in any
// script are shown shaped and written and read back byte for byte. (Scale
// factors and right-to-left run the smoke table, tests/smoke/gui.)
#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mainform.h"
#include "gui/desktopchecks.h"
#include "gui/frontendwindow.h"
#include "kit/registry.h"
#include "qt/toolicons.h"
#include "support/text.h"

using korvel::testing::Workspace;
namespace checks = korvel::testing;

// What shaping does to a line of text in a script (see
// anyScriptIsShapedWrittenAndReadBack).
enum Shaping { Joined, Composed, Ideographs, Kerned };

class DesktopWindows : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  bool startRow() {
    QFETCH(QString, id);
    return start(id.toStdString());
  }
  // The accessible description of a widget.
  static QString Description(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Description) : QString();
  }

  // The glyphs a line of text is set with in a font, fallback fonts
  // included, as the widgets draw it.
  static QList<quint32> Glyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes();
    return glyphs;
  }

  QPalette desktop_;

 private slots:
  void initTestCase() { desktop_ = QApplication::palette(); }
  void init() { freshWorkspace(); }
  void cleanup() {
    stop();
    QApplication::setPalette(desktop_);
  }

  void everyInputHasANameOfItsOwn_data() { frontEndRows(); }
  void everyInputHasANameOfItsOwn() {
    QVERIFY(startRow());
    for (QWidget* w : allWindows()) {
      QVERIFY2(!checks::SpokenInputs(w).empty() || w != window(), qPrintable(w->objectName()));
      const QStringList unnamed = checks::UnnamedInputs(w), shared = checks::SharedInputNames(w);
      QVERIFY2(unnamed.isEmpty(), qPrintable(w->objectName() + ": no name: " + unnamed.join(' ')));
      QVERIFY2(shared.isEmpty(), qPrintable(w->objectName() + ": the same name: " + shared.join("; ")));
    }
  }

  // The names read as the form does: the caption on the row, a unit or
  // direction after the box, the program's own name where the screen's
  // words are not enough.
  void namesReadLikeTheForm_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const struct {
      const char *id, *control, *name;
    } rows[] = {
        {"gstwall2d", "JobTitleBox", "Job Title"},
        {"gstwall2d", "NxeBox", "Number of elements in x-direction"},
        {"gstwall2d", "NyeBox", "Number of elements in y-direction"},
        {"gstwall2d", "DispIncBox", "Displacement increment"},
        {"gstwall2d", "PlastTolBox", "Plastic tol"},
        {"gstwall2d", "WallDepthBox", "Wall extends elements down."},
        {"gstwall2d", "PlotWidthBox", "Displaced mesh plot width inches"},
        {"gstwall2d", "NsimBox", "Number of simulations"},
        {"gstwall2d", "CMeanBox", "Cohesion mean"},
        {"gstwall2d", "PhiSDBox", "Friction angle standard deviation"},
        {"gstwall2d", "CDistBox", "Cohesion distribution"},
        {"gstwall2d", "CorBox01", "Correlation of Cohesion and Friction"},
        {"gstseep2d", "nx2Box", "Number of Elements to right of wall"},
        {"gstsink2d", "RGDLoadBox02", "2) load"},
        {"gstsink3d", "PltMeshPlaneBox", "Displaced mesh plot perpendicular to"},
    };
    for (const auto& r : rows)
      QTest::newRow(QString("%1 %2").arg(r.id, r.control).toUtf8()) << r.id << r.control << r.name;
  }
  void namesReadLikeTheForm() {
    QVERIFY(startRow());
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* w = widget(control.toUtf8().constData());
    QVERIFY(w);
    QCoreApplication::processEvents();
    const auto spoken = checks::SpokenInputs(window());
    const auto found = std::find_if(spoken.begin(), spoken.end(), [&](const auto& s) { return s.widget == w; });
    QVERIFY(found != spoken.end());
    QCOMPARE(found->name, name);
  }

  // Each Help button's description names the topic that pressing it opens.
  void helpButtonsNameTheirTopics_data() { frontEndRows(); }
  void helpButtonsNameTheirTopics() {
    QVERIFY(startRow());
    std::vector<QWidget*> windows{allWindows().front()};
    if (form().histWindow()) windows.push_back(app->windowOf(*form().histWindow())->window());
    int buttons = 0;
    for (QWidget* w : windows) {
      for (QPushButton* help : w->findChildren<QPushButton*>()) {
        if (!help->objectName().endsWith("HelpButton") || !checks::ShownIn(help, w)) continue;
        ++buttons;
        const QString description = Description(help);
        QVERIFY2(!description.isEmpty(), qPrintable(help->objectName()));
        if (!help->isEnabled()) continue;  // its option is off: pressed once it is on
        form().HelpTitle = nullptr;
        help->click();
        ws->dialogs.take();  // no help files here: the error is the topic's
        QVERIFY2(form().HelpTitle, qPrintable(help->objectName()));
        QCOMPARE(description, QString(form().HelpTitle));
      }
    }
    QVERIFY(buttons > 0);
  }

  // Text in scripts other than Latin: the job title, the folder and the
  // file name of a data file. Shown shaped in the forms' font and the
  // desktop's (every character has a glyph; Arabic letters take their
  // joined forms; a Vietnamese letter typed as a base and combining marks
  // takes no more room than the letter alone); saved as their UTF-8 bytes, and read
  // back the same. (Scripts: Arabic, Vietnamese with combining marks,
  // Chinese, Japanese and Korean, and Latin, whose kerning is shaping too.)
  void anyScriptIsShapedWrittenAndReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shaping");
    QTest::newRow("Arabic") << QString::fromUtf8("تحليل الجدار الاستنادي") << int(Joined);
    QTest::newRow("Vietnamese") << QString::fromUtf16(u"Pha\u0302n ti\u0301ch tu\u031bo\u031b\u0300ng cha\u0306\u0301n")
                                << int(Composed);
    QTest::newRow("CJK") << QString::fromUtf8("挡土墙分析 土圧の解析 옹벽 해석") << int(Ideographs);
    // Latin needs shaping too: pairs such as "AV" and "Wa" are kerned.
    QTest::newRow("Latin") << QString("AVATAR WAVE Walls") << int(Kerned);
  }
  void anyScriptIsShapedWrittenAndReadBack() {
    QFETCH(QString, text);
    QFETCH(int, shaping);
    QVERIFY(start("gstwall2d"));
    const std::string bytes = text.toStdString();
    const std::filesystem::path folder = ws->dir / bytes;
    const std::string file = (folder / (bytes + ".dat")).string();
    std::filesystem::create_directories(folder);

    // Typed through the input method, as such text is on the desktop.
    QLineEdit* title = box("JobTitleBox");
    title->setFocus();
    title->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(title, &typed);
    widget("NxeBox")->setFocus();
    QCOMPARE(form().JobTitle, bytes);
    ws->dialogs.saveAsAnswers.push_back(file);
    trigger("FileSaveAs");
    QCOMPARE(ws->dialogs.take(), std::vector<std::string>{"SaveDialog"});
    std::string expected = korvel::testing::Golden("gstwall2d");
    expected.replace(0, expected.find('\n'), bytes);
    QCOMPARE(korvel::testing::ReadFile(file), expected);
    QTRY_VERIFY(window()->windowTitle().contains(text + ".dat"));  // the title follows the document

    ws->dialogs.openAnswers.push_back(file);
    trigger("FileNew");
    trigger("FileOpen");
    QCOMPARE(ws->dialogs.take(), std::vector<std::string>{"OpenDialog"});
    QCOMPARE(box("JobTitleBox")->text(), text);
    QCOMPARE(form().DataFileName, file);
    trigger("FileSave");
    QCOMPARE(korvel::testing::ReadFile(file), expected);

    for (const QFont& font : {box("JobTitleBox")->font(), QApplication::font()}) {
      const QList<quint32> glyphs = Glyphs(text, font);
      QVERIFY2(!glyphs.contains(0), qPrintable(font.family() + ": a character has no glyph"));
      switch (shaping) {
        case Joined: {
          QList<quint32> alone;
          for (const QChar c : text) alone += Glyphs(QString(c), font);
          QVERIFY2(glyphs != alone, qPrintable(font.family() + ": letters not joined"));
          break;
        }
        case Composed: {  // the marks sit on their letters: no wider than the letters alone
          QString letters = text;
          letters.removeIf([](QChar c) { return c.isMark(); });
          const QFontMetricsF metrics(font);
          const qreal typed = metrics.horizontalAdvance(text), bare = metrics.horizontalAdvance(letters);
          QVERIFY2(qAbs(typed - bare) <= 1, qPrintable(QString("%1: %2 against %3").arg(font.family()).arg(typed).arg(bare)));
          break;
        }
        case Ideographs:
          QCOMPARE(glyphs.size(), text.size());
          break;
        case Kerned: {  // narrower than its letters set one by one
          const QFontMetricsF metrics(font);
          qreal apart = 0;
          for (const QChar c : text) apart += metrics.horizontalAdvance(c);
          QVERIFY2(metrics.horizontalAdvance(text) < apart - 1, qPrintable(font.family() + ": not kerned"));
          break;
        }
      }
    }
  }

  // A dark theme chosen while the program runs reaches the windows built
  // before (main, help) and after (summary, print, histogram) the change.
  void everyTextReadsInADarkTheme_data() { frontEndRows(); }
  void everyTextReadsInADarkTheme() {
    QVERIFY(startRow());
    app->windowOf(form().helpWindow());
    QApplication::setPalette(checks::DarkPalette());
    for (QWidget* w : allWindows()) {
      const QStringList faint = checks::LowContrastTexts(w);
      QVERIFY2(faint.isEmpty(), qPrintable(w->objectName() + ": " + faint.join("; ")));
    }
  }

  // Every tool bar button shows the icon of its action's role: the theme's
  // icon of that role's standard name, else the picture drawn for the role,
  // the same as for any other action of that role whatever its name. The
  // theme here has no icons, so every button shows the drawn picture.
  void toolBarIconsFollowTheirRoles_data() { frontEndRows(); }
  void toolBarIconsFollowTheirRoles() {
    using Role = korvel::forms::Action::Role;
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    QVERIFY(QDir(themes.path()).mkpath("Empty"));
    QFile index(themes.path() + "/Empty/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Empty\nDirectories=\n");
    index.close();
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("Empty");
    const bool started = startRow();
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
    QVERIFY(started);

    // The tool bar's roles, a run of result actions counted once.
    const std::vector<Role> full{Role::New,   Role::Open, Role::Save,       Role::SaveAs,
                                 Role::Print, Role::Run,  Role::ViewResult, Role::Documentation};
    const std::vector<Role> reduced{Role::Run, Role::ViewResult, Role::Documentation};
    const struct {
      Role role;
      const char* theme;  // nullptr: drawn only
    } names[] = {{Role::New, "document-new"},     {Role::Open, "document-open"},
                 {Role::Save, "document-save"},   {Role::SaveAs, "document-save-as"},
                 {Role::Print, "document-print"}, {Role::Run, "system-run"},
                 {Role::ViewResult, nullptr},     {Role::Documentation, "help-contents"}};
    auto themeName = [&](Role role) -> const char* {
      for (const auto& n : names)
        if (n.role == role) return n.theme;
      return "(no role)";
    };
    auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };

    auto* bar = window()->findChild<QToolBar*>();
    QVERIFY(bar);
    std::vector<Role> roles;
    std::vector<std::pair<Role, QImage>> drawn;
    for (QAction* shown : bar->actions()) {
      if (shown->isSeparator()) continue;
      const korvel::forms::Action& model = form().action(shown->objectName().toStdString());
      const QString what = shown->objectName();
      if (roles.empty() || roles.back() != model.role() || model.role() != Role::ViewResult)
        roles.push_back(model.role());
      const char* expected = themeName(model.role());
      const char* got = korvel::qt::ThemeIconName(model);
      QVERIFY2(expected ? got && QString(got) == expected : !got, qPrintable(what));
      // Any action of the role, named and captioned otherwise, draws the
      // same; a result action's letter comes from its caption.
      korvel::forms::Form other("Other");
      korvel::forms::Action& stranger =
          other.addAction("Other", model.role() == Role::ViewResult ? model.caption() : "&Other");
      stranger.setRole(model.role());
      const QImage own = picture(korvel::qt::DrawnIcon(stranger));
      QVERIFY2(picture(shown->icon()) == own, qPrintable(what));
      drawn.emplace_back(model.role(), own);
    }
    QCOMPARE(roles, form().program().minimalFrame ? reduced : full);
    // Different roles, different pictures.
    for (std::size_t i = 0; i < drawn.size(); ++i)
      for (std::size_t j = i + 1; j < drawn.size(); ++j)
        if (drawn[i].first != drawn[j].first)
          QVERIFY2(drawn[i].second != drawn[j].second, qPrintable(QString::number(j)));
  }
};

QTEST_MAIN(DesktopWindows)
#include "test_desktop.moc"
