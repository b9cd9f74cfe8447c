#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "carddata/Deck.h"
#include "carddata/Result.h"
#include "core/table/CardDatabase.h"
#include "core/table/Types.h"
#include "deckbuild/DeckArrangement.h"
#include "deckbuild/DeckCards.h"
#include "deckbuild/RecentQueries.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/dlgImportReport.h"

class QAction;
class QActionGroup;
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
class QTabWidget;

namespace tabrillo {

class CardFacesView;
class CardNameModel;
class CardPainter;
class CardSearchIndex;
class DeckStatsPanel;
class DrawOddsPanel;
class SampleHandPanel;
class VisualDeckPanel;

// The deck editor: every card of the database on the left, searched with the card search
// language, the deck (and its sideboard) in the middle, and beside it the deck's statistics,
// its draw odds, sample hands and the deck as card faces. Each window loads afresh (card list
// and a new deck); db and painter must outlive it.
class dlgDeckEditor : public QDialog {
    Q_OBJECT
  public:
    dlgDeckEditor(ICardDatabase& db, const CardPainter& painter, QWidget* parent = nullptr);
    ~dlgDeckEditor() override;

    // --- seams; the defaults are the real dialogs ---
    FileDialogFn fileDialog = RunFileDialog;
    std::function<void(const std::string& name)> showCardInfo;
    std::function<void(const QString& text)> showError;
    // What an import of another program's deck could not take; unset: the real report dialog.
    ImportReportFn showImportReport;
    // F1: the help file at a topic (kHelpTopic, or kSearchHelpTopic from the search box).
    std::function<void(int topic)> showHelp;
    static constexpr int kHelpTopic = 400;
    static constexpr int kSearchHelpTopic = 410;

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
    QMenu* menuView;
    QMenu* menuSortBy;
    QMenu* menuGroupBy;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtDBSearch;
    QAction* actRecentSearches;  // the button inside the search box
    QMenu* menuRecentSearches = nullptr;  // made when first shown
    QLabel* lblSearchError;  // what is wrong with the search, or that nothing matches
    QListView* listDBCards;
    QLabel* Label2;
    QLabel* lblMatches;  // "12 of 154 cards" while a search holds back some
    QGroupBox* Frame2;
    QListWidget* listDeckCards;
    QLabel* lblDeck;
    QLabel* Label4;
    QPlainTextEdit* txtComments;
    QPushButton* Command3;  // "&Up"
    QPushButton* Command4;  // "Do&wn"
    QPushButton* Command1;  // "&Remove"
    QPushButton* Command5;  // "+"
    QPushButton* Command6;  // ">>"
    QTabWidget* tabTools;
    DeckStatsPanel* panelStats;

    Deck deck;
    // The sideboard; a deck file keeps it as comment lines "SB: n name".
    Deck sideboard;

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

    // The search box's text as a search: the card list shows what it finds, the line under the
    // box says what is wrong with it. False (and the list as it was) for a faulty search.
    bool ApplySearch(const QString& text);
    // The searches remembered, newest first.
    const RecentQueries& RecentSearches() const { return recent_; }
    void RememberSearch();

    // How the deck list is laid out.
    void SetSort(DeckSort sort);
    void SetGrouping(DeckGrouping grouping);
    DeckSort Sort() const { return sort_; }
    DeckGrouping Grouping() const { return grouping_; }

    // The deck line selected: its part (0 the deck, 1 the sideboard) and 1-based place there.
    struct DeckLine {
        int part = 0;
        Int16 position = 0;
        std::string name;
    };
    std::optional<DeckLine> SelectedDeckLine() const;
    void SelectDeckLine(int part, const std::string& name);

    void menuNewDeck_Click();
    void menuFileOpen_Click();
    void menuFileSave_Click();
    void menuFileSaveAs_Click();
    void menuExportText_Click();
    void menuExportCod_Click();
    void AddSelectedCard();  // "+" and ">>"
    void AddSelectedCardToSideboard();
    void Command1_Click();   // Remove
    void Command3_Click();   // Up
    void Command4_Click();   // Down
    // One more copy of the selected deck line, and one copy of it into the other part.
    void AddCopyOfSelected();
    void MoveSelectedToOtherPart();

    // Edits by name in a part, as the card faces and drops ask for them.
    void AddCard(int part, const std::string& name);
    void RemoveCard(int part, const std::string& name);
    void MoveCard(int fromPart, const std::string& name);

    // The panels beside the deck, made when first shown.
    DrawOddsPanel& Odds();
    SampleHandPanel& Hands();
    VisualDeckPanel& Visual();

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
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void BuildTools();
    void LayOutLeft();
    void ChainAfterTabs(std::initializer_list<QWidget*> stops);
    void Save(bool askName);
    void Export(DeckFormat format);
    // The comments as the box shows them, and the sideboard, into the deck.
    void TakeComments();
    // Sideboard lines typed into the comments box join the sideboard.
    void TakeSideboardFromComments();
    void ShowComments();
    void ShowError(const QString& text);
    void ShowSearchError(const QString& text, std::size_t begin, std::size_t end,
                         const QString& message);
    // After every change of the deck: the lists, the statistics and the panels.
    void DeckChanged();
    void UpdatePanels();
    void UpdateButtons();
    Deck& Part(int part) { return part == 1 ? sideboard : deck; }
    void LoadRecentSearches();
    void FillRecentMenu();
    bool DeckListKey(QKeyEvent* key);
    bool DatabaseListKey(QKeyEvent* key);
    bool DropOnDeckList(QEvent* event);
    bool DropOnDatabaseList(QEvent* event);
    void DeckListMenu(const QPoint& globalPos);
    void DatabaseListMenu(const QPoint& globalPos);
    void FaceMenu(int item, const QPoint& globalPos);
    void ConnectFaces(CardFacesView* faces, bool editable);

    ICardDatabase& db_;
    const CardPainter& painter_;
    CardNameModel* model_;
    std::unique_ptr<CardSearchIndex> index_;  // made for the first search that needs it
    CardFactsCache facts_;
    std::vector<DeckCard> cards_;  // the deck's entries with their facts, as last shown
    std::vector<DeckCard> sideCards_;
    RecentQueries recent_;
    DeckSort sort_ = DeckSort::DeckOrder;
    DeckGrouping grouping_ = DeckGrouping::None;
    QActionGroup* sortGroup_;
    QActionGroup* groupGroup_;
    QWidget* client_;
    int searchErrorHeight_ = 0;
    DrawOddsPanel* odds_ = nullptr;
    SampleHandPanel* hands_ = nullptr;
    VisualDeckPanel* visual_ = nullptr;
};

// Shows a fresh deck editor modally, on deckFile when one is given; returns when it is closed.
void ShowDeckEditor(ICardDatabase& db, const CardPainter& painter, QWidget* parent,
                    const std::function<void(const std::string&)>& showCardInfo,
                    const std::function<void(int topic)>& showHelp,
                    const QString& deckFile = {});

}  // namespace tabrillo
