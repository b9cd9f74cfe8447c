#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "carddata/Deck.h"
#include "carddata/Result.h"
#include "core/table/CardDatabase.h"
#include "core/table/Types.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/dlgImportReport.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace tabrillo {

class CardNameModel;

// The deck editor: every card of the database on the left, the deck on the right. Each window
// loads afresh (card list and a new deck); db must outlive it.
class dlgDeckEditor : public QDialog {
    Q_OBJECT
  public:
    explicit dlgDeckEditor(ICardDatabase& db, QWidget* parent = nullptr);
    ~dlgDeckEditor() override;

    // --- seams; the defaults are the real dialogs ---
    FileDialogFn fileDialog = RunFileDialog;
    std::function<void(const std::string& name)> showCardInfo;
    std::function<void(const QString& text)> showError;
    // What an import of another program's deck could not take; unset: the real report dialog.
    ImportReportFn showImportReport;

    // --- controls ---
    QMenuBar* menuBar;
    QMenu* menuFile;
    QAction* menuNewDeck;
    QAction* menuFileOpen;
    QAction* menuFileSave;
    QAction* menuFileSaveAs;
    QMenu* menuExport;
    QAction* menuExportText;
    QAction* menuExportCod;
    QAction* menuExit;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtDBSearch;
    QListView* listDBCards;
    QLabel* Label2;
    QGroupBox* Frame2;
    QListWidget* listDeckCards;
    QLabel* lblDeck;
    QLabel* Label4;
    QPlainTextEdit* txtComments;
    QPushButton* Command3;  // "&Up"
    QPushButton* Command4;  // "&Down"
    QPushButton* Command1;  // "&Remove"
    QPushButton* Command5;  // "+"
    QPushButton* Command6;  // ">>"

    Deck deck;

    // Fills the card list from the database and starts a new deck.
    void Load();
    void RefreshDeckList();
    // The line of listDBCards the search text leads to; -1 for an empty list.
    Int16 FindInList(const QString& text) const;

    // Selection of the card list; -1 for none.
    int SelectedDBLine() const;
    void SelectDBLine(int line);
    int DBLineCount() const;
    QString DBLine(int line) const;

    void menuNewDeck_Click();
    void menuFileOpen_Click();
    void menuFileSave_Click();
    void menuFileSaveAs_Click();
    void menuExportText_Click();
    void menuExportCod_Click();
    void AddSelectedCard();  // "+" and ">>"
    void Command1_Click();   // Remove
    void Command3_Click();   // Up
    void Command4_Click();   // Down

    // The work of Open and Save once a path is chosen; the failure is also shown to the user.
    // Open reads other programs' decks too: such a deck comes without a file name, so Save asks
    // for one rather than writing over the other program's file.
    Result OpenDeck(const QString& path);
    Result SaveDeckAs(const QString& path);
    // Writes the deck as a text deck list (TextList) or a .cod deck (Cod) to path.
    Result ExportDeck(const QString& path, DeckFormat format);

    static QString CountText(int total);
    static QString TitleFor(const QString& path);
    // "burn.txt (imported) - Deck Editor".
    static QString ImportTitleFor(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void Save(bool askName);
    void Export(DeckFormat format);
    // The comments as the box shows them, into the deck.
    void TakeComments();
    void ShowError(const QString& text);

    ICardDatabase& db_;
    CardNameModel* model_;
};

// Shows a fresh deck editor modally, on deckFile when one is given; returns when it is closed.
void ShowDeckEditor(ICardDatabase& db, QWidget* parent,
                    const std::function<void(const std::string&)>& showCardInfo,
                    const QString& deckFile = {});

}  // namespace tabrillo
