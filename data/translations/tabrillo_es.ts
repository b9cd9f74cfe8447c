<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CardFacesView</name>
    <message>
        <location filename="../../src/ui/dialogs/deck/CardFacesView.cpp" line="240"/>
        <source>×%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/CardFacesView.cpp" line="471"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckStatsPanel</name>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="31"/>
        <source>Cost curve of the spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="32"/>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="34"/>
        <source>Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="34"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="36"/>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="36"/>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="37"/>
        <source>Lands and spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="37"/>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="51"/>
        <source>%1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="78"/>
        <source>Lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="79"/>
        <source>Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="81"/>
        <source>Unknown cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="87"/>
        <source>Average cost of the spells: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DeckStatsPanel.cpp" line="88"/>
        <source>Average cost of the spells: no spells yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawOddsPanel</name>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="33"/>
        <source>At least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="34"/>
        <source>At least 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="35"/>
        <source>At least 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="58"/>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="65"/>
        <source>Chance of drawin&amp;g:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="79"/>
        <source>On the draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="79"/>
        <source>On the play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="111"/>
        <source>Lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="124"/>
        <source>%1 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="162"/>
        <source>The deck is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="163"/>
        <source>%1: %2 of the deck&apos;s %n cards.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="174"/>
        <source>Opening hand (%n cards)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/dialogs/deck/DrawOddsPanel.cpp" line="175"/>
        <source>By turn %1 (%n cards)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleHandPanel</name>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="21"/>
        <source>&amp;New Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="23"/>
        <source>Shuffle the whole deck and draw seven cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="24"/>
        <source>Draw Anoth&amp;er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="26"/>
        <source>Draw one more card from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="27"/>
        <source>Mu&amp;lligan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="29"/>
        <source>Shuffle the hand back and draw one card fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="36"/>
        <source>&amp;Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="50"/>
        <source>Sample hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="97"/>
        <source>Add cards to the deck, then press New Hand to draw seven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="98"/>
        <source>Press New Hand to draw seven cards from the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="100"/>
        <source>In hand: %1. Left in the library: %2. Mulligans: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="105"/>
        <source>The deck has changed since this hand was drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="117"/>
        <source>Card %1 of the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="118"/>
        <source>Card %1, drawn after the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/SampleHandPanel.cpp" line="123"/>
        <source>The deck is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VisualDeckPanel</name>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="21"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="33"/>
        <source>Group &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="36"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="37"/>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="39"/>
        <source>&amp;Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="52"/>
        <source>The deck as cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="54"/>
        <source>Drag cards here from the card list to add them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="89"/>
        <source>Main Deck (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/deck/VisualDeckPanel.cpp" line="99"/>
        <source>Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::Languages</name>
    <message>
        <location filename="../../src/language/Languages.cpp" line="96"/>
        <source>there is no translation for the language &quot;%1&quot;; the system&apos;s is used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::LinkKeeper</name>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="27"/>
        <source>The game is held, and nobody is waiting for a call or calling. Connect again from the Connection Manager to resume it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="64"/>
        <source>Paste your friend&apos;s new invitation in Connect via Internet... to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="70"/>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="103"/>
        <source>Calling again in %1 s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="98"/>
        <source>Stopped calling; connect again from the Connection Manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="104"/>
        <source>Listening again in %1 s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="119"/>
        <source>Calling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="128"/>
        <source>Waiting on port %1 for the opponent to call again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/LinkKeeper.cpp" line="139"/>
        <source>Stopped; connect again from the Connection Manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::TableDialogs</name>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="256"/>
        <source>Opponent at %1 port %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="259"/>
        <source>Modem on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="262"/>
        <source>Listening on port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="278"/>
        <source>Comm errors: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="316"/>
        <source>The opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="325"/>
        <source>You can go on with one table for both: send yours, and %1 can take it. Or give this game up and start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="328"/>
        <source>&amp;Send My Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="329"/>
        <source>&amp;Give Up the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/TableDialogs.cpp" line="341"/>
        <source>%1 offers to go on with the table as it is on %1&apos;s side.

Take it for both of you?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgDeckEditor</name>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="160"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="162"/>
        <source>&amp;Sort the Deck By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="165"/>
        <source>&amp;Deck Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="166"/>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="167"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="175"/>
        <source>&amp;Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="168"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="176"/>
        <source>&amp;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="169"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="177"/>
        <source>Co&amp;lour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="171"/>
        <source>&amp;Group the Deck By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="174"/>
        <source>N&amp;o Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="206"/>
        <source>Card names, or t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -word, or, parentheses. F1 tells more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="214"/>
        <source>Recent searches (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="217"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="224"/>
        <source>Recent searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="275"/>
        <source>Add to the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="276"/>
        <source>Add one copy of the chosen card to the deck (+ or Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="278"/>
        <source>Take one copy away (- or Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="335"/>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="337"/>
        <source>Dr&amp;aw Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="337"/>
        <source>Sample &amp;Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditor.cpp" line="337"/>
        <source>V&amp;isual Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="146"/>
        <source>%1 of %n cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="149"/>
        <source>No card matches this search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="189"/>
        <source>The fault is here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="228"/>
        <source>No searches yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="309"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="327"/>
        <source>Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="602"/>
        <source>Add to the &amp;Deck	Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="603"/>
        <source>Add to the &amp;Sideboard	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="605"/>
        <source>&amp;View Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="617"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="642"/>
        <source>&amp;Add One Copy	+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="619"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="643"/>
        <source>&amp;Remove One Copy	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="621"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="645"/>
        <source>&amp;Move One to the Deck	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="622"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="646"/>
        <source>&amp;Move One to the Sideboard	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="624"/>
        <location filename="../../src/ui/dialogs/dlgDeckEditorLists.cpp" line="648"/>
        <source>&amp;View Card...	Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
