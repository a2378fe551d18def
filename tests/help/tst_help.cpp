// The help window: opening from the menu and its shortcut, the topics and their
// documents, the web link, and one window per class.
#include "App.h"
#include "HelpTesting.h"
#include "Menu.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wHelp.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <set>

using namespace helptest;

namespace {
// Markup written into one topic's document; the window must show it unchanged, with no tag
// interpreted and no link followed.
const char* kMarkup = "<b>Not bold</b> &amp; <a href=\"http://elsewhere.example/\">no link</a><br><script>x()</script>";

// The seven topic labels in the same order as kTopicFiles, so label i shows document i.
// StaticText1, the web link, is left out.
std::vector<fw::StaticText*> Topics(wHelp* w) {
    return {w->StaticText2, w->StaticText3, w->StaticText4, w->StaticText5, w->StaticText7, w->StaticText8, w->StaticText9};
}
}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    // Counts frames instead of taking real time, which lets the slots check that a choice redraws
    // at once.
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        res.InterfaceMedia();
        res.Picture("p34N4Sixt2Qu", 154, 56);
        res.Text("ReadMeFirst0.txt", "Welcome.\nThe opening text.");
        WriteTopicDocuments(res);
        // Replaces the generic text just written for this one topic, index 3 in the list.
        res.Text("ReadMeFirstMac4.txt", kMarkup);                   // markup, shown as it is
        // Three line-end styles in one document: CR alone, CR LF, and LF alone.
        res.Text("ReadMeFirst7.txt", "Old Mac line\rWindows line\r\nUnix line\nend");
        fw::testing::SetPacing(&pacing);
        // Startup runs only after the resources and the pacing are in place.
        _Startup();
    }
    // Each slot ends with no help window open, so the next slot's checks start from none.
    void cleanup() {
        if (auto* w = Open<wHelp>()) w->Close();
    }

    void theMenuItemOpensTheWindowWithTheOpeningText() {
        QVERIFY(!Open<wHelp>());
        QVERIFY(!App::Instance()->_QVAHelp_Action());
        wHelp* w = Open<wHelp>();
        QVERIFY(w);
        QVERIFY(w->Widget()->isVisible());
        QCOMPARE(fw::Window::Front(), w);
        QCOMPARE(w->Title(), std::string("Help"));
        QCOMPARE(w->Content()->size(), QSize(700, 500));
        QCOMPARE(w->EditField1->Text(), std::string("Welcome.\nThe opening text."));
        QVERIFY(w->EditField1->Widget()->property("readOnly").toBool());
        QVERIFY(w->cvHelp->Backdrop());
        QCOMPARE(w->StaticText1->Text(), std::string("https://quavina.example/ear-training/"));
        QCOMPARE(w->StaticText1->TextColor(), fw::RGB(0xFF, 0, 0));
        QVERIFY(w->StaticText1->Underline());
        // The web link's place and size, in content coordinates.
        QCOMPARE(QRect(w->StaticText1->Left(), w->StaticText1->Top(), w->StaticText1->Width(), w->StaticText1->Height()),
                 QRect(201, 473, 493, 20));
        std::vector<std::string> captions;
        for (auto* t : Topics(w)) {
            captions.push_back(t->Text());
            QCOMPARE(t->TextColor(), fw::RGB(0, 0, 0xFF));
            QVERIFY(t->Underline());
        }
        QCOMPARE(captions, (std::vector<std::string>{"General Information", "System Requirements",
                                                     "What's new in this version?", "Frequently Asked Questions",
                                                     "Support", "Use and Distribution", "Other Titles"}));
        // Long lines wrap: no horizontal scrolling.
        QCOMPARE(static_cast<QPlainTextEdit*>(w->EditField1->Widget())->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void theShortcutOpensItFromTheChooserAndAgainBringsTheSameWindow() {
        wChooseLevel* chooser = wChooseLevel::Instance();
        chooser->Show();
        QVERIFY(QTest::qWaitForWindowActive(chooser->Widget()));
        QTest::keyClick(chooser->Widget(), Qt::Key_H, Qt::ControlModifier);
        wHelp* w = Open<wHelp>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w->Widget()));
        // StaticText7 is topic index 4, showing ReadMeFirst6.txt, which the window must still show
        // when it is brought forward again.
        Click(w->StaticText7);

        chooser->Show();
        QVERIFY(QTest::qWaitForWindowActive(chooser->Widget()));
        QTest::keyClick(chooser->Widget(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Open<wHelp>(), w);
        QTRY_COMPARE(fw::Window::Front(), w);
        QCOMPARE(w->EditField1->Text(), std::string("The document ReadMeFirst6.txt"));   // the topic chosen stays
        // From the help window itself too; nothing of its own is enabled.
        QTest::keyClick(w->Widget(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(Open<wHelp>(), w);
        // With help in front, the round-ending item is disabled, while Help, About and Quit stay
        // available.
        QVERIFY(!Menu::Instance()->_Lookup("FileEndThisRound")->Enabled());
        QVERIFY(QVAHelp()->Enabled() && AppleAbout()->Enabled() && FileQuit()->Enabled());
    }

    void aClosedWindowIsBuiltAnewWithTheOpeningText() {
        Choose(QVAHelp());
        wHelp* first = Open<wHelp>();
        Click(first->StaticText2);
        QCOMPARE(first->EditField1->Text(), std::string("The document ReadMeFirstMac1.txt"));
        // Closing through the close box discards the window. Choosing Help again builds a new one
        // that shows the opening text, not the last topic.
        first->Widget()->close();   // the close box
        QVERIFY(first->IsClosed());
        QVERIFY(!Open<wHelp>());
        Choose(QVAHelp());
        wHelp* second = Open<wHelp>();
        QVERIFY(second && second != first);
        QCOMPARE(second->EditField1->Text(), std::string("Welcome.\nThe opening text."));
    }

    void eachTopicShowsItsOwnDocumentOnRelease() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        const std::string expected[] = {
            "The document ReadMeFirstMac1.txt", "The document ReadMeFirstMac2.txt", "The document ReadMeFirstMac3.txt",
            kMarkup, "The document ReadMeFirst6.txt", "Old Mac line\rWindows line\r\nUnix line\nend",
            "The document ReadMeFirstMac8.txt"};
        // All seven expected texts differ, so a topic that shows another topic's document cannot
        // pass.
        QCOMPARE(std::set<std::string>(std::begin(expected), std::end(expected)).size(), size_t(7));
        auto topics = Topics(w);
        const size_t urls = fw::testing::ShownURLs().size();
        // Goes through the topics from last to first, twice. In the second round each topic is
        // chosen again after the others, and its text must come back.
        for (int round = 0; round < 2; ++round)   // a second choice shows the kept text again
            for (size_t i = topics.size(); i-- > 0;) {
                const long framesBefore = pacing.frames;
                const std::string before = w->EditField1->Text();
                QTest::mousePress(topics[i]->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
                QCOMPARE(w->EditField1->Text(), before);   // the press alone does nothing
                QTest::mouseRelease(topics[i]->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
                QCOMPARE(w->EditField1->Text(), expected[i]);
                // A choice triggers a redraw straight away, which the counting pacing records as
                // at least one frame.
                QVERIFY(pacing.frames > framesBefore);   // redrawn at once
            }
        QCOMPARE(Open<wHelp>(), w);
        // No topic opened an address.
        QCOMPARE(fw::testing::ShownURLs().size(), urls);
    }

    void aReleaseOutsideTheLabelStillActs() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        QTest::mousePress(w->StaticText9->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
        // The release lands far outside the label, but the press began on it, so the choice still
        // counts.
        QTest::mouseRelease(w->StaticText9->Widget(), Qt::LeftButton, {}, QPoint(-40, 300));
        QCOMPARE(w->EditField1->Text(), std::string("The document ReadMeFirstMac8.txt"));
    }

    void documentsAreShownAsPlainText() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        Click(w->StaticText5);
        QCOMPARE(Shown(w), QString(kMarkup));   // no tag taken as markup
        Click(w->StaticText8);
        // CR, CR LF and LF each become one line break, giving four blocks.
        QCOMPARE(Shown(w), QString("Old Mac line\nWindows line\nUnix line\nend"));   // every line end a new line
        QCOMPARE(static_cast<QPlainTextEdit*>(w->EditField1->Widget())->blockCount(), 4);
    }

    void theWebLinkOpensTheAddressItShows() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        Click(w->StaticText9);
        const size_t before = fw::testing::ShownURLs().size();
        // x 250 is inside the label, which is 493 pixels wide.
        QTest::mousePress(w->StaticText1->Widget(), Qt::LeftButton, {}, QPoint(250, 5));
        QCOMPARE(fw::testing::ShownURLs().size(), before);   // nothing on the press
        QTest::mouseRelease(w->StaticText1->Widget(), Qt::LeftButton, {}, QPoint(250, 5));
        QCOMPARE(fw::testing::ShownURLs().size(), before + 1);
        QCOMPARE(fw::testing::ShownURLs().back(), w->StaticText1->Text());
        QCOMPARE(fw::testing::ShownURLs().back(), std::string("https://quavina.example/ear-training/"));
        // Following the web link leaves the shown document and the window as they were.
        QCOMPARE(w->EditField1->Text(), std::string("The document ReadMeFirstMac8.txt"));
        QVERIFY(!w->IsClosed());
    }

    // Each of the eight links shows the hand only while hovered. The cursor is set on the label
    // itself, so the window's cursor stays an arrow.
    void theHandIsShownOverEveryLinkOnly() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        auto links = Topics(w);
        links.push_back(w->StaticText1);
        for (auto* link : links) {
            QCOMPARE(link->MouseCursor(), fw::StandardPointer);
            Enter(link);
            QCOMPARE(link->MouseCursor(), fw::FingerPointer);
            QCOMPARE(w->Widget()->cursor().shape(), Qt::ArrowCursor);   // the label's own, never the window's
            Leave(link);
            QCOMPARE(link->MouseCursor(), fw::StandardPointer);
        }
        QCOMPARE(w->EditField1->Text(), std::string("Welcome.\nThe opening text."));   // hovering chose nothing
    }

    // Each row gives a font and a base size; the window reads the shared values when it is built.
    void fontsAndSizesFollowTheSharedValues_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::newRow("launch values") << "Geneva" << 12;
        QTest::newRow("other values") << "Charcoal" << 16;
    }
    void fontsAndSizesFollowTheSharedValues() {
        QFETCH(QString, font);
        QFETCH(int, size);
        sTheFont = font.toStdString();
        iTheFontSize = size;
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        // Restored before the checks, so the compared values must be the ones taken at build time,
        // and later slots see the launch values again.
        sTheFont = "Geneva";
        iTheFontSize = 12;
        QCOMPARE(w->EditField1->TextFont(), font.toStdString());
        // The text field and the web link use the base size plus 2, so 12 becomes 14; the topic
        // labels use the base size itself.
        QCOMPARE(w->EditField1->TextSize(), size + 2);
        QCOMPARE(w->StaticText1->TextFont(), font.toStdString());
        QCOMPARE(w->StaticText1->TextSize(), size + 2);
        for (auto* t : Topics(w)) {
            QCOMPARE(t->TextFont(), font.toStdString());
            QCOMPARE(t->TextSize(), size);
        }
    }
};

QV_TEST_MAIN(TestHelp)
#include "tst_help.moc"
