// The help window with one topic's document empty and another's missing. Documents
// are tried once per run, so this is a program of its own: in the help window's
// own tests every topic has a document of its own.
#include "App.h"
#include "HelpTesting.h"
#include "TestMain.h"
#include "wHelp.h"

using namespace helptest;

class TestHelpEmptyDocuments : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        res.InterfaceMedia();
        res.Picture("p34N4Sixt2Qu", 154, 56);
        WriteTopicDocuments(res);
        res.Text("ReadMeFirstMac2.txt", "");               // empty
        QFile::remove(res.Path("ReadMeFirstMac3.txt"));   // missing
        fw::testing::SetPacing(&pacing);
        _Startup();
    }

    void aMissingOrEmptyDocumentEmptiesTheAreaAndTheWindowGoesOn() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        Click(w->StaticText3);   // empty file
        QCOMPARE(Shown(w), QString());
        Click(w->StaticText2);
        Click(w->StaticText4);   // missing file
        QCOMPARE(Shown(w), QString());
        res.Text("ReadMeFirstMac3.txt", "Too late");   // tried once per run
        Click(w->StaticText4);
        QCOMPARE(Shown(w), QString());
        Click(w->StaticText7);
        QCOMPARE(w->EditField1->Text(), std::string("The document ReadMeFirst6.txt"));
    }
};

QV_TEST_MAIN(TestHelpEmptyDocuments)
#include "tst_help_empty_documents.moc"
