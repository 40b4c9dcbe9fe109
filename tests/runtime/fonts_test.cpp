// The application's fonts under a desktop theme: a window's own controls take the window's font
// whole; the menu bar, menus and the message box take the desktop's, its theme's own where it has one.
#include "support/formtest.h"

#include "runtime/commandbutton.h"
#include "runtime/fonts.h"
#include "runtime/form.h"
#include "runtime/frame.h"
#include "runtime/instance.h"
#include "runtime/label.h"
#include "runtime/menuentry.h"
#include "runtime/textbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <map>
#include <optional>
#include <ostream>
#include <string>

// Fonts print as their description.
static void PrintTo(const QFont &font, std::ostream *out)
{
    *out << font.toString().toStdString();
}

namespace {

// One control of each kind with the window's font, a label with a font of its own, a label inside
// the frame, and a menu bar.
class sheet : public rt::Form
{
public:
    sheet()
        : rt::Form({QStringLiteral("sheet"), QStringLiteral("Sheet"), 6000, 4500, true})
        , Label1(client(), {{120, 120, 1095, 255}, QStringLiteral("Message Time:")})
        , Label2(client(), {{1500, 120, 3000, 255}, QStringLiteral("Own font"), rt::FontSpec{QStringLiteral("Arial"), 9}})
        , Text1(client(), {{120, 600, 1815, 285}, QStringLiteral("20:00")})
        , Text2(client(), {{120, 1080, 4000, 645}, QStringLiteral("A message"), true})
        , Command1(client(), {{120, 1920, 2055, 375}, QStringLiteral("Close Settings")})
        , Frame1(client(), {{120, 2520, 5000, 1500}, QStringLiteral("Settings")})
        , Label3(Frame1.container(), {{120, 600, 855, 255}, QStringLiteral("Message")})
        , mnuExit(*this, QStringLiteral("Exit"))
    {
    }

    rt::Label Label1;
    rt::Label Label2;
    rt::TextBox Text1;
    rt::TextBox Text2;
    rt::CommandButton Command1;
    rt::Frame Frame1;
    rt::Label Label3;
    rt::MenuEntry mnuExit;
};

rt::Instance<sheet> s_sheet;

QFont Face(const char *family, int points, bool bold, bool italic, qreal spacingPercent)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSize(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setLetterSpacing(QFont::PercentageSpacing, spacingPercent);
    return font;
}

// Fonts of the kind a theme gives: each differs from the windows' font in face, size, weight,
// slant and spacing, so that any one of them mixing in shows.
const QFont MenuBarFont = Face("DejaVu Serif", 13, true, true, 100);
const QFont MenuFont = Face("DejaVu Serif", 11, false, true, 100);
const QFont MessageBoxFont = Face("Liberation Serif", 11, true, false, 100);
const QFont WideFont = Face("DejaVu Sans", 12, true, true, 150);
const QFont TallFont = Face("DejaVu Sans", 28, false, false, 100);

class FontsTest : public FormTest
{
};

TEST_F(FontsTest, OwnControlsTakeTheWindowsFontWholeAndTheDesktopsPartsTheDesktopsFont)
{
    const QFont desktop = QApplication::font();
    if (desktop == rt::DefaultFont())
        GTEST_SKIP() << "the desktop's font is the windows' one, so the two cannot be told apart";
    QFont ownFont = rt::DefaultFont();
    ownFont.setPixelSize(12);

    // A theme fills Qt's table of per-class fonts when the application starts.
    const struct
    {
        const char *what;
        std::map<std::string, QFont> classes;
    } themes[] = {
        {"no fonts of its own", {}},
        {"its own menu bar font", {{"QMenuBar", MenuBarFont}}},
        {"a tall menu bar font", {{"QMenuBar", TallFont}}},
        {"its own menu font", {{"QMenu", MenuFont}}},
        {"its own message-box font", {{"QMessageBox", MessageBoxFont}}},
        {"its own label font", {{"QLabel", WideFont}}},
        {"its own button font", {{"QPushButton", WideFont}}},
        {"its own text-box fonts", {{"QLineEdit", WideFont}, {"QPlainTextEdit", WideFont}}},
        {"its own frame font", {{"QGroupBox", WideFont}}},
        {"all of these", {{"QMenuBar", MenuBarFont}, {"QMenu", MenuFont}, {"QMessageBox", MessageBoxFont},
                          {"QLabel", WideFont}, {"QPushButton", WideFont}, {"QLineEdit", WideFont},
                          {"QPlainTextEdit", WideFont}, {"QGroupBox", WideFont}}},
    };
    for (const auto &theme : themes) {
        SCOPED_TRACE(testing::Message() << "a theme with " << theme.what);
        QApplication::setFont(desktop);  // clears the table
        for (const auto &[className, font] : theme.classes)
            QApplication::setFont(font, className.c_str());
        const auto desktopFont = [&](const char *className) {
            const auto found = theme.classes.find(className);
            return found != theme.classes.end() ? found->second : desktop;
        };

        rt::UseDefaultFontForApplication();
        sheet &form = s_sheet();
        form.setHeight(7860);
        form.Show();
        const QMenu menu;
        const QMessageBox message;
        // A class's own font is applied when the widget is polished, as it is before it is shown.
        menu.ensurePolished();
        message.ensurePolished();

        const struct
        {
            const char *name;
            const QWidget *widget;
            QFont font;
        } shown[] = {
            {"label", form.Label1.widget(), rt::DefaultFont()},
            {"label with its own font", form.Label2.widget(), ownFont},
            {"one-line text box", form.Text1.widget(), rt::DefaultFont()},
            {"multi-line text box", form.Text2.widget(), rt::DefaultFont()},
            {"button", form.Command1.widget(), rt::DefaultFont()},
            {"frame", form.Frame1.widget(), rt::DefaultFont()},
            {"label in the frame", form.Label3.widget(), rt::DefaultFont()},
            {"menu bar", form.menuBar(), desktopFont("QMenuBar")},
            {"menu", &menu, desktopFont("QMenu")},
            {"message box", &message, desktopFont("QMessageBox")},
        };
        for (const auto &control : shown)
            EXPECT_EQ(control.widget->font(), control.font) << control.name;

        // The client area keeps its height below a menu bar of any height, and the window with
        // the menu bar lies in the middle.
        EXPECT_EQ(form.window()->height() - form.menuBar()->height(), 479);
        EXPECT_EQ(form.menuBar()->height(), form.menuBar()->sizeHint().height());
        ExpectCentred(form.window());
        rt::UnloadEverything();
    }
    QApplication::setFont(desktop);
}

} // namespace
