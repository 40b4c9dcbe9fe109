// A window that is shown again while it lies behind the Countdown window comes forward with the
// focus: the About window chosen again, the pop-up at a second message, the error box at a
// repeated error.
#include "mainfixture.h"

#include "about/about_window.h"
#include "message/msg_window.h"

#include <QMessageBox>

#include <functional>

namespace {

class InFrontTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // The error box is the runtime's own, not a form.
        if (QWidget *box = ErrorBox())
            box->close();
        MainWindowTest::TearDown();
    }

    static QWidget *ErrorBox()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(top) && top->isVisible())
                return top;
        }
        return nullptr;
    }
};

TEST_F(InFrontTest, WindowShownAgainBehindTheCountdownWindowBecomesActive)
{
    const struct
    {
        const char *what;
        std::function<QWidget *()> show;
    } rows[] = {
        {"About chosen again", [] {
             ChooseMenu(2);
             return forms::about().window();
         }},
        {"the message time reached again while the pop-up is open", [] {
             Start(QStringLiteral("10.05"));  // 603 seconds: "10:00" on the third tick
             Tick(3);
             return forms::msg().window();
         }},
        {"the same run-time error again", [] {
             rt::SetErrorReporter({});
             Start(QStringLiteral("9999"));
             return ErrorBox();
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QWidget *first = row.show();
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(first));
        w().window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w().window()));

        QWidget *again = row.show();
        EXPECT_EQ(again, first) << "the same window, not a second one";
        EXPECT_TRUE(QTest::qWaitForWindowActive(again, 1000));
        EXPECT_EQ(QApplication::activeWindow(), again);
    }
}

} // namespace
