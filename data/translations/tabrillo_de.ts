<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CardInfoDB</name>
    <message>
        <source>Card database %1: %2</source>
        <translation>Kartendatenbank %1: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>too short (%1 bytes) to hold the index position at byte position 1</source>
        <translation>zu kurz (%1 Byte), um die Position des Index an Byteposition 1 zu enthalten</translation>
    </message>
    <message>
        <source>cannot read the index position at byte position 1</source>
        <translation>die Position des Index an Byteposition 1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>index position %1 (at byte position 1) lies outside the file of %2 bytes</source>
        <translation>die Position des Index %1 (an Byteposition 1) liegt außerhalb der Datei mit %2 Byte</translation>
    </message>
    <message>
        <source>cannot read the index at byte position %1</source>
        <translation>der Index an Byteposition %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the index holds %1 entries (at byte position %2); at least one card is needed</source>
        <translation>der Index enthält %1 Einträge (an Byteposition %2); mindestens eine Karte ist nötig</translation>
    </message>
    <message>
        <source>the index claims %1 entries (at byte position %2) but the file can hold at most %3</source>
        <translation>der Index gibt %1 Einträge an (an Byteposition %2), aber die Datei fasst höchstens %3</translation>
    </message>
    <message>
        <source>index entry %1 runs past the end of the file at byte position %2</source>
        <translation>Indexeintrag %1 reicht an Byteposition %2 über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>index entry %1 %2 repeats the name before it at byte position %3</source>
        <translation>Indexeintrag %1 %2 wiederholt an Byteposition %3 den Namen davor</translation>
    </message>
    <message>
        <source>index entry %1 %2 is out of order at byte position %3</source>
        <translation>Indexeintrag %1 %2 steht an Byteposition %3 nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>index entry %1 %2 gives record position %3, outside the records (5 to %4), at byte position %5</source>
        <translation>Indexeintrag %1 %2 nennt die Datensatzposition %3, außerhalb der Datensätze (5 bis %4), an Byteposition %5</translation>
    </message>
    <message>
        <source>unexpected bytes after the index at byte position %1</source>
        <translation>unerwartete Bytes nach dem Index an Byteposition %1</translation>
    </message>
    <message>
        <source>cannot read the record at byte position %1: %2</source>
        <translation>der Datensatz an Byteposition %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the record of %1 at byte position %2 runs past the end of the records at byte position %3</source>
        <translation>der Datensatz von %1 an Byteposition %2 reicht über das Ende der Datensätze an Byteposition %3 hinaus</translation>
    </message>
    <message>
        <source>the record of %1 has the unknown type code %2 at byte position %3</source>
        <translation>der Datensatz von %1 hat an Byteposition %3 den unbekannten Typcode %2</translation>
    </message>
    <message>
        <source>the record of %1 has the border code %2, not one of 1 to 8, at byte position %3</source>
        <translation>der Datensatz von %1 hat an Byteposition %3 den Rahmencode %2, nicht einen von 1 bis 8</translation>
    </message>
    <message>
        <source>index entry %1 %2 points at the record of %3 at byte position %4</source>
        <translation>Indexeintrag %1 %2 zeigt an Byteposition %4 auf den Datensatz von %3</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>a random action</source>
        <translation>eine Zufallsaktion</translation>
    </message>
    <message>
        <source>the shuffle</source>
        <translation>das Mischen</translation>
    </message>
    <message>
        <source>a shuffle</source>
        <translation>ein Mischen</translation>
    </message>
    <message>
        <source>the mulligan</source>
        <translation>der Mulligan</translation>
    </message>
    <message>
        <source>a mulligan</source>
        <translation>ein Mulligan</translation>
    </message>
    <message>
        <source>the die roll</source>
        <translation>der Würfelwurf</translation>
    </message>
    <message>
        <source>a die roll</source>
        <translation>ein Würfelwurf</translation>
    </message>
    <message>
        <source>the coin flip</source>
        <translation>der Münzwurf</translation>
    </message>
    <message>
        <source>a coin flip</source>
        <translation>ein Münzwurf</translation>
    </message>
    <message>
        <source>the random reveal</source>
        <translation>das zufällige Aufdecken</translation>
    </message>
    <message>
        <source>a random reveal</source>
        <translation>ein zufälliges Aufdecken</translation>
    </message>
    <message>
        <source>the random card to play</source>
        <translation>die zufällig gespielte Karte</translation>
    </message>
    <message>
        <source>a random card to play</source>
        <translation>eine zufällig gespielte Karte</translation>
    </message>
</context>
<context>
    <name>Comms</name>
    <message>
        <source>Held back: earlier actions still wait for a draw with the opponent&apos;s program.</source>
        <translation>Zurückgehalten: Frühere Aktionen warten noch auf eine Ziehung mit dem Programm des Gegners.</translation>
    </message>
    <message>
        <source>Waiting for opponent...</source>
        <translation>Warte auf den Gegner...</translation>
    </message>
    <message>
        <source>Sending deck...</source>
        <translation>Sende das Deck...</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>Starte das Spiel...</translation>
    </message>
    <message>
        <source>Setting up...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Not sent: the line holds a line break.</source>
        <translation>Nicht gesendet: Die Zeile enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Not sent: the line is longer than 1 MiB.</source>
        <translation>Nicht gesendet: Die Zeile ist länger als 1 MiB.</translation>
    </message>
    <message>
        <source>Sending failed; the connection is closed.</source>
        <translation>Senden fehlgeschlagen; die Verbindung ist geschlossen.</translation>
    </message>
    <message>
        <source>Received a line longer than 1 MiB without its end; discarded.</source>
        <translation>Eine Zeile über 1 MiB ohne Ende empfangen; verworfen.</translation>
    </message>
    <message>
        <source>The opponent closed the connection.</source>
        <translation>Der Gegner hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Not sent over the modem link: the line holds a line break.</source>
        <translation>Nicht über die Modemverbindung gesendet: Die Zeile enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The modem lost the connection (no carrier).</source>
        <translation>Das Modem hat die Verbindung verloren (kein Träger).</translation>
    </message>
    <message>
        <source>The opponent did not answer in time; the game cannot be resumed.</source>
        <translation>Der Gegner hat nicht rechtzeitig geantwortet; das Spiel kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program holds a different game; it cannot be resumed.</source>
        <translation>Das Programm des Gegners hat ein anderes Spiel; es kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The lines the two sides ran differ; the game cannot be resumed.</source>
        <translation>Die Zeilen beider Seiten unterscheiden sich; das Spiel kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The opponent&apos;s table could not be compared; the game cannot be resumed.</source>
        <translation>Der Tisch des Gegners konnte nicht verglichen werden; das Spiel kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Held back until you and the opponent choose how to go on.</source>
        <translation>Zurückgehalten, bis du und der Gegner entscheidet, wie es weitergeht.</translation>
    </message>
    <message>
        <source>Held back until the game is resumed.</source>
        <translation>Zurückgehalten, bis das Spiel fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program no longer holds this game; your lines are not run there.</source>
        <translation>Das Programm des Gegners hat dieses Spiel nicht mehr; deine Zeilen werden dort nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Held back: the opponent&apos;s program has not caught up yet.</source>
        <translation>Zurückgehalten: Das Programm des Gegners hat noch nicht aufgeholt.</translation>
    </message>
    <message>
        <source>You gave this game up; start a new one with File &gt; New Game.</source>
        <translation>Du hast dieses Spiel aufgegeben; beginne ein neues mit Datei &gt; Neues Spiel.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program cannot resume this game.</source>
        <translation>Das Programm des Gegners kann dieses Spiel nicht fortsetzen.</translation>
    </message>
    <message>
        <source>Some lines of the game were lost on the way; the game cannot be resumed.</source>
        <translation>Einige Zeilen des Spiels gingen unterwegs verloren; das Spiel kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Connection lost. Waiting for the opponent to reconnect...</source>
        <translation>Verbindung verloren. Warte darauf, dass sich der Gegner wieder verbindet...</translation>
    </message>
    <message>
        <source>Disconnected. The game is held until the two programs connect again.</source>
        <translation>Getrennt. Das Spiel ist angehalten, bis sich die beiden Programme wieder verbinden.</translation>
    </message>
    <message>
        <source>Resuming the game...</source>
        <translation>Setze das Spiel fort...</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Spiel fortgesetzt.</translation>
    </message>
    <message>
        <source>A connection tried to take over the game and was refused: it could not show that it holds this game. The game is still held; to play someone else, start a new game with File &gt; New Game.</source>
        <translation>Eine Verbindung wollte das Spiel übernehmen und wurde abgewiesen: Sie konnte nicht zeigen, dass sie dieses Spiel hat. Das Spiel ist weiter angehalten; um gegen jemand anderen zu spielen, beginne ein neues Spiel mit Datei &gt; Neues Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>The %n actions made after it did not happen either.</source>
        <comment>The action made after it did not happen either.</comment>
        <translation>
            <numerusform>Die Aktion danach ist ebenfalls nicht geschehen.</numerusform>
            <numerusform>Die %n Aktionen danach sind ebenfalls nicht geschehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The opponent&apos;s program did not reveal its part of %1 within %2 s: it did not happen.</source>
        <translation>Das Programm des Gegners hat seinen Teil nicht innerhalb von %2 s aufgedeckt (%1): Es ist nicht geschehen.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program did not commit to its part of %1 within %2 s: it did not happen.</source>
        <translation>Das Programm des Gegners hat sich nicht innerhalb von %2 s auf seinen Teil festgelegt (%1): Es ist nicht geschehen.</translation>
    </message>
    <message>
        <source>Drawing the shuffle with the opponent&apos;s program...</source>
        <translation>Das Mischen wird mit dem Programm des Gegners ausgelost...</translation>
    </message>
    <message>
        <source>Drawing the mulligan with the opponent&apos;s program...</source>
        <translation>Der Mulligan wird mit dem Programm des Gegners ausgelost...</translation>
    </message>
    <message>
        <source>Drawing the die roll with the opponent&apos;s program...</source>
        <translation>Der Würfelwurf wird mit dem Programm des Gegners ausgelost...</translation>
    </message>
    <message>
        <source>Drawing the coin flip with the opponent&apos;s program...</source>
        <translation>Der Münzwurf wird mit dem Programm des Gegners ausgelost...</translation>
    </message>
    <message>
        <source>Drawing the random reveal with the opponent&apos;s program...</source>
        <translation>Das zufällige Aufdecken wird mit dem Programm des Gegners ausgelost...</translation>
    </message>
    <message>
        <source>Drawing the random card to play with the opponent&apos;s program...</source>
        <translation>Die zufällig gespielte Karte wird mit dem Programm des Gegners ausgelost...</translation>
    </message>
    <message>
        <source>The opponent&apos;s program sent %1 whose result it chose itself; it was not run here.</source>
        <translation>Das Programm des Gegners hat ein Ergebnis geschickt, das es selbst gewählt hat (%1); es wurde hier nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program answered %1 after it was given up; it was not run here.</source>
        <translation>Das Programm des Gegners hat geantwortet, nachdem aufgegeben wurde (%1); es wurde hier nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program sent %1 that was not drawn with this program; it was not run here.</source>
        <translation>Das Programm des Gegners hat ein Ergebnis geschickt, das nicht mit diesem Programm ausgelost wurde (%1); es wurde hier nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program answered %1 with a contribution that does not match what it committed to: it did not happen.</source>
        <translation>Das Programm des Gegners hat mit einem Beitrag geantwortet, der nicht zu seiner Festlegung passt (%1): Es ist nicht geschehen.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for %1 that was not committed to; it was refused.</source>
        <translation>Das Programm des Gegners hat eine Auslosung verlangt, auf die sich niemand festgelegt hatte (%1); sie wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for a random action this program cannot make; it was refused.</source>
        <translation>Das Programm des Gegners hat eine Zufallsaktion verlangt, die dieses Programm nicht kennt; sie wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for %1 with a contribution that does not match what it committed to; it was refused.</source>
        <translation>Das Programm des Gegners hat eine Anfrage mit einem Beitrag geschickt, der nicht zu seiner Festlegung passt (%1); sie wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program refused to draw %1: it did not happen.</source>
        <translation>Das Programm des Gegners hat die Auslosung abgelehnt (%1): Es ist nicht geschehen.</translation>
    </message>
    <message>
        <source>Not sent over the modem link: the line has %1 characters, a frame holds at most %2.</source>
        <translation>Nicht über die Modemverbindung gesendet: Die Zeile hat %1 Zeichen, ein Rahmen fasst höchstens %2.</translation>
    </message>
    <message>
        <source>The serial port failed: %1</source>
        <translation>Die serielle Schnittstelle ist ausgefallen: %1</translation>
    </message>
    <message>
        <source>Comm error %1 (%2 not logged)</source>
        <translation>Übertragungsfehler %1 (%2 nicht protokolliert)</translation>
    </message>
    <message>
        <source>Comm error %1</source>
        <translation>Übertragungsfehler %1</translation>
    </message>
    <message numerus="yes">
        <source>Discarded %n setup replies that no new game was waiting for.</source>
        <comment>Discarded %n setup reply that no new game was waiting for.</comment>
        <translation>
            <numerusform>%n Einrichtungsantwort verworfen, auf die kein neues Spiel gewartet hat.</numerusform>
            <numerusform>%n Einrichtungsantworten verworfen, auf die kein neues Spiel gewartet hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was heard from the opponent&apos;s program for %1 s; the connection is closed.</source>
        <translation>Vom Programm des Gegners kam %1 s lang nichts; die Verbindung wird getrennt.</translation>
    </message>
    <message>
        <source>%1 did not take your table.</source>
        <translation>%1 hat deinen Tisch nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 chose a new game; this one has ended.</source>
        <translation>%1 hat ein neues Spiel gewählt; dieses ist beendet.</translation>
    </message>
    <message>
        <source>You offered your table to %1.</source>
        <translation>Du hast %1 deinen Tisch angeboten.</translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is there.</source>
        <translation>%1 bietet an, mit dem Tisch weiterzuspielen, wie er dort ist.</translation>
    </message>
    <message>
        <source>The opponent&apos;s table could not be taken: %1.</source>
        <translation>Der Tisch des Gegners konnte nicht übernommen werden: %1.</translation>
    </message>
    <message>
        <source>You took %1&apos;s table; both tables are the same again.</source>
        <translation>Du hast den Tisch von %1 übernommen; beide Tische sind wieder gleich.</translation>
    </message>
    <message>
        <source>%1&apos;s table still differs from yours.</source>
        <translation>Der Tisch von %1 weicht noch immer von deinem ab.</translation>
    </message>
    <message>
        <source>%1 took your table; both tables are the same again.</source>
        <translation>%1 hat deinen Tisch übernommen; beide Tische sind wieder gleich.</translation>
    </message>
    <message>
        <source>Shuffles and dice are shared: neither player can choose them.</source>
        <translation>Mischen und Würfel werden geteilt: Keiner der Spieler kann sie bestimmen.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program does not share chance: each side chooses its own shuffles.</source>
        <translation>Das Programm des Gegners teilt den Zufall nicht: Jede Seite bestimmt ihr Mischen selbst.</translation>
    </message>
    <message>
        <source>Not available: the opponent&apos;s program does not offer table actions.</source>
        <translation>Nicht verfügbar: Das Programm des Gegners bietet keine Tischaktionen an.</translation>
    </message>
    <message>
        <source>This game has ended; start a new game with File &gt; New Game.</source>
        <translation>Dieses Spiel ist beendet; beginne ein neues mit Datei &gt; Neues Spiel.</translation>
    </message>
    <message>
        <source>%1 acted at the same moment and went first; your action came after it.</source>
        <translation>%1 hat im selben Moment gehandelt und war zuerst dran; deine Aktion kam danach.</translation>
    </message>
    <message>
        <source>%1 acted at the same moment and went first; your action was then ignored: %2</source>
        <translation>%1 hat im selben Moment gehandelt und war zuerst dran; deine Aktion wurde dann ignoriert: %2</translation>
    </message>
</context>
<context>
    <name>Counters</name>
    <message>
        <source>+1/+1</source>
        <extracomment>Counter names: each stands alone (on a card, in the status line) and in the log&apos;s sentences (&quot;3 charge counters&quot;).</extracomment>
        <translation>+1/+1</translation>
    </message>
    <message>
        <source>-1/-1</source>
        <translation>-1/-1</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>Ladung</translation>
    </message>
    <message>
        <source>loyalty</source>
        <translation>Loyalität</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>poison</source>
        <translation>Gift</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>Erfahrung</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No cards in the deck.</source>
        <translation>Keine Karten im Deck.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Kreaturen</translation>
    </message>
    <message>
        <source>Instants</source>
        <translation>Spontanzauber</translation>
    </message>
    <message>
        <source>Interrupts</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Sorceries</source>
        <translation>Hexereien</translation>
    </message>
    <message>
        <source>Enchantments</source>
        <translation>Verzauberungen</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Other cards</source>
        <translation>Andere Karten</translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation>Unbekannte Karten</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Artifact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>No colour</source>
        <translation>Farblos</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Kosten %1</translation>
    </message>
    <message>
        <source>Main Deck</source>
        <translation>Hauptdeck</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This quote is never closed.</source>
        <translation>Dieses Anführungszeichen wird nie geschlossen.</translation>
    </message>
    <message>
        <source>The quotes hold nothing to search for.</source>
        <translation>In den Anführungszeichen steht nichts zum Suchen.</translation>
    </message>
    <message>
        <source>%1 needs something to look for right after it, such as %2.</source>
        <translation>Nach %1 muss direkt etwas zum Suchen folgen, etwa %2.</translation>
    </message>
    <message>
        <source>There is no field %1. Use t:, o: or c:, or cmc, pow or tou with a comparison such as cmc&lt;=3.</source>
        <translation>Es gibt kein Feld %1. Verwende t:, o: oder c: oder cmc, pow oder tou mit einem Vergleich wie cmc&lt;=3.</translation>
    </message>
    <message>
        <source>%1 needs a number after it, such as %2.</source>
        <translation>Nach %1 muss eine Zahl folgen, etwa %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is no colour. Use white, blue, black, red, green, gold, land or artifact.</source>
        <translation>%1 ist keine Farbe. Verwende white, blue, black, red, green, gold, land oder artifact.</translation>
    </message>
    <message>
        <source>&quot;or&quot; needs a search term on each side.</source>
        <translation>„or“ braucht auf beiden Seiten einen Suchbegriff.</translation>
    </message>
    <message>
        <source>&quot;and&quot; needs a search term on each side.</source>
        <translation>„and“ braucht auf beiden Seiten einen Suchbegriff.</translation>
    </message>
    <message>
        <source>&quot;-&quot; needs a search term right after it, such as -t:land.</source>
        <translation>Nach „-“ muss direkt ein Suchbegriff folgen, etwa -t:land.</translation>
    </message>
    <message>
        <source>This &quot;(&quot; is never closed.</source>
        <translation>Diese „(“ wird nie geschlossen.</translation>
    </message>
    <message>
        <source>This &quot;)&quot; has no &quot;(&quot; before it.</source>
        <translation>Vor dieser „)“ steht keine „(“.</translation>
    </message>
    <message>
        <source>The parentheses hold no search term.</source>
        <translation>In den Klammern steht kein Suchbegriff.</translation>
    </message>
    <message>
        <source>The search is too long.</source>
        <translation>Die Suche ist zu lang.</translation>
    </message>
    <message>
        <source>Parentheses and &quot;-&quot; may lie at most %1 deep inside each other.</source>
        <translation>Klammern und „-“ dürfen höchstens %1 Ebenen tief ineinander stehen.</translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>missing or invalid number</source>
        <translation>Zahl fehlt oder ist ungültig</translation>
    </message>
    <message>
        <source>no such card</source>
        <translation>keine solche Karte</translation>
    </message>
    <message>
        <source>no such player</source>
        <translation>kein solcher Spieler</translation>
    </message>
    <message>
        <source>no such location</source>
        <translation>kein solcher Ort</translation>
    </message>
    <message>
        <source>position outside the list</source>
        <translation>Position außerhalb der Liste</translation>
    </message>
    <message>
        <source>card not on the playing field</source>
        <translation>Karte nicht auf dem Spielfeld</translation>
    </message>
    <message>
        <source>turn limit reached</source>
        <translation>Zuggrenze erreicht</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>missing or invalid name</source>
        <translation>Name fehlt oder ist ungültig</translation>
    </message>
    <message>
        <source>invalid power, toughness or text</source>
        <translation>ungültige Stärke, Widerstandskraft oder ungültiger Text</translation>
    </message>
    <message>
        <source>no such counter</source>
        <translation>keine solche Marke</translation>
    </message>
    <message>
        <source>too many counters</source>
        <translation>zu viele Marken</translation>
    </message>
    <message>
        <source>too many cards</source>
        <translation>zu viele Karten</translation>
    </message>
    <message>
        <source>card not in the player&apos;s hand</source>
        <translation>Karte nicht auf der Hand des Spielers</translation>
    </message>
    <message>
        <source>card not face down</source>
        <translation>Karte liegt nicht verdeckt</translation>
    </message>
    <message>
        <source>the deck is empty</source>
        <translation>das Deck ist leer</translation>
    </message>
    <message>
        <source>the hand is empty</source>
        <translation>die Hand ist leer</translation>
    </message>
    <message>
        <source>card not among the top cards</source>
        <translation>Karte nicht unter den obersten Karten</translation>
    </message>
    <message>
        <source>card named twice</source>
        <translation>Karte doppelt genannt</translation>
    </message>
    <message>
        <source>invalid draw</source>
        <translation>ungültiges Ziehen</translation>
    </message>
    <message>
        <source>missing or invalid target</source>
        <translation>Ziel fehlt oder ist ungültig</translation>
    </message>
    <message>
        <source>no such arrow</source>
        <translation>kein solcher Pfeil</translation>
    </message>
    <message>
        <source>arrow already drawn</source>
        <translation>Pfeil schon gezeichnet</translation>
    </message>
    <message>
        <source>too many arrows</source>
        <translation>zu viele Pfeile</translation>
    </message>
    <message>
        <source>card not attached</source>
        <translation>Karte nicht angelegt</translation>
    </message>
    <message>
        <source>card already attached there</source>
        <translation>Karte dort schon angelegt</translation>
    </message>
    <message>
        <source>the host is attached to a card</source>
        <translation>der Träger ist selbst an eine Karte angelegt</translation>
    </message>
    <message>
        <source>cards are attached to the card</source>
        <translation>an die Karte sind Karten angelegt</translation>
    </message>
    <message>
        <source>too many cards attached</source>
        <translation>zu viele angelegte Karten</translation>
    </message>
    <message>
        <source>turn phases not shown</source>
        <translation>Zugphasen nicht eingeblendet</translation>
    </message>
    <message>
        <source>invalid note</source>
        <translation>ungültige Notiz</translation>
    </message>
    <message>
        <source>Ignored command (%1): %2</source>
        <extracomment>%1 why, %2 the line.</extracomment>
        <translation>Befehl übergangen (%1): %2</translation>
    </message>
    <message>
        <source>%1 cannot draw a card: the deck is empty.</source>
        <translation>%1 kann keine Karte ziehen: Das Deck ist leer.</translation>
    </message>
    <message>
        <source>%1 shuffles deck.</source>
        <translation>%1 mischt das Deck.</translation>
    </message>
    <message>
        <source>Next turn.</source>
        <translation>Nächster Zug.</translation>
    </message>
    <message>
        <source>%1 says: &apos;%2&apos;</source>
        <extracomment>%1 a player, %2 what they typed.</extracomment>
        <translation>%1 sagt: „%2“</translation>
    </message>
    <message>
        <source>Illegal command received.</source>
        <translation>Unzulässigen Befehl empfangen.</translation>
    </message>
</context>
<context>
    <name>IceAgent</name>
    <message>
        <source>No network address or port to use.</source>
        <translation>Keine Netzwerkadresse und kein Port nutzbar.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <translation>Die Verbindung ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>IceCode</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The text holds no code.</source>
        <translation>Der Text enthält keinen Code.</translation>
    </message>
    <message>
        <source>A line of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <translation>Eine Zeile des Codes ist beschädigt: Ein Zeichen wurde geändert, hinzugefügt oder weggelassen. Füge den Code noch einmal so ein, wie er geschickt wurde.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 of the code are damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <comment>Line %1 of %2 of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</comment>
        <translation>
            <numerusform>Zeile %1 von %2 des Codes ist beschädigt: Ein Zeichen wurde geändert, hinzugefügt oder weggelassen. Füge den Code noch einmal so ein, wie er geschickt wurde.</numerusform>
            <numerusform>Die Zeilen %1 von %2 des Codes sind beschädigt: Ein Zeichen wurde geändert, hinzugefügt oder weggelassen. Füge den Code noch einmal so ein, wie er geschickt wurde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of the code are damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <comment>Line %1 of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</comment>
        <translation>
            <numerusform>Zeile %1 des Codes ist beschädigt: Ein Zeichen wurde geändert, hinzugefügt oder weggelassen. Füge den Code noch einmal so ein, wie er geschickt wurde.</numerusform>
            <numerusform>Die Zeilen %1 des Codes sind beschädigt: Ein Zeichen wurde geändert, hinzugefügt oder weggelassen. Füge den Code noch einmal so ein, wie er geschickt wurde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 of the code are missing. Paste every line of the code.</source>
        <comment>Line %1 of %2 of the code is missing. Paste every line of the code.</comment>
        <translation>
            <numerusform>Zeile %1 von %2 des Codes fehlt. Füge alle Zeilen des Codes ein.</numerusform>
            <numerusform>Die Zeilen %1 von %2 des Codes fehlen. Füge alle Zeilen des Codes ein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of the code are missing. Paste every line of the code.</source>
        <comment>Line %1 of the code is missing. Paste every line of the code.</comment>
        <translation>
            <numerusform>Zeile %1 des Codes fehlt. Füge alle Zeilen des Codes ein.</numerusform>
            <numerusform>Die Zeilen %1 des Codes fehlen. Füge alle Zeilen des Codes ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text holds lines of more than one code. Paste one code only.</source>
        <translation>Der Text enthält Zeilen aus mehr als einem Code. Füge nur einen Code ein.</translation>
    </message>
    <message>
        <source>The lines of the code do not belong together: some come from another code. Paste one code whole.</source>
        <translation>Die Zeilen des Codes gehören nicht zusammen: Einige stammen aus einem anderen Code. Füge einen Code vollständig ein.</translation>
    </message>
    <message>
        <source>This code comes from a newer version of Tabrillo, which this one cannot read.</source>
        <translation>Dieser Code stammt aus einer neueren Version von Tabrillo, die diese hier nicht lesen kann.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>nowhere</source>
        <translation>nirgendwo</translation>
    </message>
    <message>
        <source>playing field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1&apos;s deck</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>Deck von %1</translation>
    </message>
    <message>
        <source>%1&apos;s hand</source>
        <translation>Hand von %1</translation>
    </message>
    <message>
        <source>%1&apos;s graveyard</source>
        <translation>Friedhof von %1</translation>
    </message>
    <message>
        <source>%1&apos;s exile</source>
        <translation>Exil von %1</translation>
    </message>
    <message>
        <source>%1&apos;s face-down exile</source>
        <translation>verdecktes Exil von %1</translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation>eine verdeckte Karte</translation>
    </message>
    <message>
        <source>A face-down card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation>Eine verdeckte Karte</translation>
    </message>
    <message>
        <source>a card</source>
        <extracomment>A card no one has seen, put face down into exile.</extracomment>
        <translation>eine Karte</translation>
    </message>
    <message>
        <source>A card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation>Eine Karte</translation>
    </message>
    <message>
        <source>%1 removes the token %2 from the game.</source>
        <translation>%1 entfernt das Token %2 aus dem Spiel.</translation>
    </message>
    <message>
        <source>%1 buries %2 from hand.</source>
        <translation>%1 legt %2 aus der Hand auf den Friedhof.</translation>
    </message>
    <message>
        <source>%1 inserts a card into library from hand.</source>
        <translation>%1 schiebt eine Karte aus der Hand in die Bibliothek.</translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and buries it.</source>
        <translation>%1 nimmt %2 aus der Bibliothek und legt sie auf den Friedhof.</translation>
    </message>
    <message>
        <source>%1 draws a card.</source>
        <translation>%1 zieht eine Karte.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from graveyard.</source>
        <translation>%1 nimmt %2 vom Friedhof auf die Hand.</translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from graveyard.</source>
        <translation>%1 schiebt %2 vom Friedhof in die Bibliothek.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand.</source>
        <translation>%1 nimmt %2 auf die Hand zurück.</translation>
    </message>
    <message>
        <source>%1 buries %2.</source>
        <translation>%1 legt %2 auf den Friedhof.</translation>
    </message>
    <message>
        <source>%1 returns %2 to library.</source>
        <translation>%1 legt %2 in die Bibliothek zurück.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 spielt %2.</translation>
    </message>
    <message>
        <source>%1 plays %2 from graveyard.</source>
        <translation>%1 spielt %2 aus dem Friedhof.</translation>
    </message>
    <message>
        <source>%1 plays %2 from library.</source>
        <translation>%1 spielt %2 aus der Bibliothek.</translation>
    </message>
    <message>
        <source>%1 exiles %2.</source>
        <translation>%1 schickt %2 ins Exil.</translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and exiles it.</source>
        <translation>%1 nimmt %2 aus der Bibliothek und schickt sie ins Exil.</translation>
    </message>
    <message>
        <source>%1 exiles %2 from hand.</source>
        <translation>%1 schickt %2 aus der Hand ins Exil.</translation>
    </message>
    <message>
        <source>%1 exiles %2 from graveyard.</source>
        <translation>%1 schickt %2 vom Friedhof ins Exil.</translation>
    </message>
    <message>
        <source>%1 turns %2 face up in exile.</source>
        <translation>%1 deckt %2 im Exil auf.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down.</source>
        <translation>%1 schickt %2 verdeckt ins Exil.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from library.</source>
        <translation>%1 schickt %2 verdeckt aus der Bibliothek ins Exil.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from hand.</source>
        <translation>%1 schickt %2 verdeckt aus der Hand ins Exil.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from graveyard.</source>
        <translation>%1 schickt %2 verdeckt vom Friedhof ins Exil.</translation>
    </message>
    <message>
        <source>%1 turns %2 face down in exile.</source>
        <translation>%1 dreht %2 im Exil auf die Rückseite.</translation>
    </message>
    <message>
        <source>%1 plays %2 from exile.</source>
        <translation>%1 spielt %2 aus dem Exil.</translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from exile.</source>
        <translation>%1 schiebt %2 aus dem Exil in die Bibliothek.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from exile.</source>
        <translation>%1 nimmt %2 aus dem Exil auf die Hand.</translation>
    </message>
    <message>
        <source>%1 buries %2 from exile.</source>
        <translation>%1 legt %2 aus dem Exil auf den Friedhof.</translation>
    </message>
    <message>
        <source>%1 moved to %2 from %3.</source>
        <extracomment>%1 a card, %2 the place it went to, %3 the place it came from.</extracomment>
        <translation>%1 wurde von %3 nach %2 verschoben.</translation>
    </message>
    <message>
        <source>%1 moved on the playing field.</source>
        <extracomment>%1 a card.</extracomment>
        <translation>%1 wurde auf dem Spielfeld verschoben.</translation>
    </message>
    <message>
        <source>%1 moved within %2.</source>
        <extracomment>%1 a card, %2 a place.</extracomment>
        <translation>%1 wurde in %2 umsortiert.</translation>
    </message>
    <message>
        <source>Taps %1</source>
        <extracomment>%1 a card.</extracomment>
        <translation>Tappt %1</translation>
    </message>
    <message>
        <source>Untaps %1</source>
        <translation>Enttappt %1</translation>
    </message>
    <message>
        <source>%1&apos;s controller is now %2</source>
        <extracomment>%1 a card, %2 a player.</extracomment>
        <translation>%1 wird jetzt von %2 kontrolliert</translation>
    </message>
    <message>
        <source>%1 life is now %2 (%3).</source>
        <extracomment>%1 a player, %2 the new life total, %3 the change (-3, 2).</extracomment>
        <translation>%1 hat jetzt %2 Lebenspunkte (%3).</translation>
    </message>
    <message>
        <source>%1 counters on %2 from %3 to %4.</source>
        <extracomment>%1 a counter&apos;s name, %2 a card or player, %3 and %4 the counts before and after.</extracomment>
        <translation>Marken „%1“ auf %2 von %3 auf %4.</translation>
    </message>
    <message>
        <source>the arrow from %1 to %2.</source>
        <extracomment>%1 and %2 the card and the card or player an arrow joins.</extracomment>
        <translation>den Pfeil von %1 auf %2.</translation>
    </message>
    <message>
        <source>removing the arrow from %1 to %2.</source>
        <translation>das Entfernen des Pfeils von %1 auf %2.</translation>
    </message>
    <message>
        <source>removing %1 arrows.</source>
        <extracomment>%1 a count of two or more.</extracomment>
        <translation>das Entfernen von %1 Pfeilen.</translation>
    </message>
    <message>
        <source>showing the turn phases.</source>
        <translation>das Einblenden der Zugphasen.</translation>
    </message>
    <message>
        <source>hiding the turn phases.</source>
        <translation>das Ausblenden der Zugphasen.</translation>
    </message>
    <message>
        <source>clearing the phase.</source>
        <translation>das Zurücksetzen der Phase.</translation>
    </message>
    <message>
        <source>the phase set to %1.</source>
        <extracomment>%1 a phase&apos;s name.</extracomment>
        <translation>den Wechsel in die Phase %1.</translation>
    </message>
    <message>
        <source>%1 attached to %2.</source>
        <extracomment>%1 a card, %2 the card it is attached to.</extracomment>
        <translation>das Anlegen von %1 an %2.</translation>
    </message>
    <message>
        <source>%1 detached from %2.</source>
        <translation>das Lösen von %1 von %2.</translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark on %1.</source>
        <translation>die Markierung „enttappt nicht“ auf %1.</translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark taken off %1.</source>
        <translation>das Entfernen der Markierung „enttappt nicht“ von %1.</translation>
    </message>
    <message>
        <source>the note on %1.</source>
        <translation>die Notiz auf %1.</translation>
    </message>
    <message>
        <source>the note taken off %1.</source>
        <translation>das Entfernen der Notiz von %1.</translation>
    </message>
    <message>
        <source>%1 plays a random card.</source>
        <translation>%1 spielt eine zufällige Karte.</translation>
    </message>
    <message>
        <source>%1 takes back: %2</source>
        <extracomment>%1 a player, %2 what they did, told in one of the sentences here.</extracomment>
        <translation>%1 nimmt zurück: %2</translation>
    </message>
</context>
<context>
    <name>Phases</name>
    <message>
        <source>untap</source>
        <translation>Enttappen</translation>
    </message>
    <message>
        <source>upkeep</source>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>main</source>
        <translation>Hauptphase</translation>
    </message>
    <message>
        <source>combat</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>second main</source>
        <translation>zweite Hauptphase</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>PortMap</name>
    <message>
        <source>Asking the router to open port %1...</source>
        <translation>Der Router wird gebeten, Port %1 zu öffnen...</translation>
    </message>
    <message>
        <source>The router opened port %1 at %2.</source>
        <translation>Der Router hat Port %1 auf %2 geöffnet.</translation>
    </message>
    <message>
        <source>The router did not open the port: it stopped answering.</source>
        <translation>Der Router hat den Port nicht geöffnet: Er antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The router did not open the port: no router answered (UPnP and NAT-PMP may be turned off in it).</source>
        <translation>Der Router hat den Port nicht geöffnet: Kein Router hat geantwortet (UPnP und NAT-PMP sind darin vielleicht ausgeschaltet).</translation>
    </message>
    <message>
        <source>The router did not open the port: it has no public internet address of its own (it is behind another router or the provider&apos;s shared address).</source>
        <translation>Der Router hat den Port nicht geöffnet: Er hat keine eigene öffentliche Internetadresse (er steht hinter einem anderen Router oder der geteilten Adresse des Anbieters).</translation>
    </message>
    <message>
        <source>The router did not open the port: port %1 is already forwarded to another computer; choose another port.</source>
        <translation>Der Router hat den Port nicht geöffnet: Port %1 ist schon an einen anderen Computer weitergeleitet; wähle einen anderen Port.</translation>
    </message>
    <message>
        <source>The router did not open the port: it refused.</source>
        <translation>Der Router hat den Port nicht geöffnet: Er hat abgelehnt.</translation>
    </message>
    <message>
        <source>The router did not open the port: it refused (%2).</source>
        <translation>Der Router hat den Port nicht geöffnet: Er hat abgelehnt (%2).</translation>
    </message>
    <message>
        <source>The router did not open the port: it answered with an error.</source>
        <translation>Der Router hat den Port nicht geöffnet: Er hat mit einem Fehler geantwortet.</translation>
    </message>
    <message>
        <source>The router did not open the port: it answered with an error (%2).</source>
        <translation>Der Router hat den Port nicht geöffnet: Er hat mit einem Fehler geantwortet (%2).</translation>
    </message>
</context>
<context>
    <name>Reach</name>
    <message>
        <source>%1 port %2</source>
        <extracomment>%1 an address, %2 a port number.</extracomment>
        <translation>%1, Port %2</translation>
    </message>
    <message>
        <source>%1 port %2 (through the router)</source>
        <translation>%1, Port %2 (über den Router)</translation>
    </message>
    <message>
        <source>%1 port %2 (the router lets calls in)</source>
        <translation>%1, Port %2 (der Router lässt Anrufe durch)</translation>
    </message>
    <message>
        <source>%1 port %2 (only if your router lets calls in)</source>
        <translation>%1, Port %2 (nur wenn dein Router Anrufe durchlässt)</translation>
    </message>
    <message>
        <source>%1 port %2 (home network only)</source>
        <translation>%1, Port %2 (nur im Heimnetz)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>No game in progress</source>
        <translation>Kein Spiel im Gang</translation>
    </message>
    <message>
        <source>Turn %1 (Your turn)</source>
        <translation>Zug %1 (Du bist am Zug)</translation>
    </message>
    <message>
        <source>Turn %1 (Opponent&apos;s turn)</source>
        <translation>Zug %1 (Gegner ist am Zug)</translation>
    </message>
    <message>
        <source>Tabrillo - %1</source>
        <extracomment>The window&apos;s title: the program&apos;s name, then whose turn it is.</extracomment>
        <translation>Tabrillo - %1</translation>
    </message>
    <message numerus="yes">
        <source>%1:%2 life, %n cards</source>
        <comment>%1:%2 life, %n cards</comment>
        <extracomment>A player&apos;s status line: %1 the name, %2 the life points, %n the cards in hand.</extracomment>
        <translation>
            <numerusform>%1:%2 LP, %n Karte</numerusform>
            <numerusform>%1:%2 LP, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>The status line goes on with a player counter: %2 how many, %3 its name.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
</context>
<context>
    <name>TableActions</name>
    <message>
        <source>%1&apos;s %2 counters are now %3 (%4).</source>
        <extracomment>%1 a card or player, %2 the counter&apos;s name, %3 the count now, %4 the change (-3, 2).</extracomment>
        <translation>Marken „%2“ auf %1: jetzt %3 (%4).</translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n %2 counters on %3 (now %4).</source>
        <comment>%1 puts %n %2 counter on %3 (now %4).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 a card, %4 the count now.</extracomment>
        <translation>
            <numerusform>%1 legt %n Marke „%2“ auf %3 (jetzt %4).</numerusform>
            <numerusform>%1 legt %n Marken „%2“ auf %3 (jetzt %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n %2 counters from %3 (now %4).</source>
        <comment>%1 removes %n %2 counter from %3 (now %4).</comment>
        <translation>
            <numerusform>%1 entfernt %n Marke „%2“ von %3 (jetzt %4).</numerusform>
            <numerusform>%1 entfernt %n Marken „%2“ von %3 (jetzt %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gets %n %2 counters (now %3).</source>
        <comment>%1 gets %n %2 counter (now %3).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 the count now.</extracomment>
        <translation>
            <numerusform>%1 erhält %n Marke „%2“ (jetzt %3).</numerusform>
            <numerusform>%1 erhält %n Marken „%2“ (jetzt %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %n %2 counters (now %3).</source>
        <comment>%1 loses %n %2 counter (now %3).</comment>
        <translation>
            <numerusform>%1 verliert %n Marke „%2“ (jetzt %3).</numerusform>
            <numerusform>%1 verliert %n Marken „%2“ (jetzt %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 creates the token %2.</source>
        <translation>%1 erzeugt das Token %2.</translation>
    </message>
    <message>
        <source>%1 creates the token %2 (%3).</source>
        <extracomment>%3 its power and toughness, as 2/2.</extracomment>
        <translation>%1 erzeugt das Token %2 (%3).</translation>
    </message>
    <message>
        <source>%1 plays a card face down.</source>
        <translation>%1 spielt eine Karte verdeckt aus.</translation>
    </message>
    <message>
        <source>%1 turns %2 face up.</source>
        <translation>%1 deckt %2 auf.</translation>
    </message>
    <message numerus="yes">
        <source>%1 looks at the top %n cards of the deck.</source>
        <comment>%1 looks at the top card of the deck.</comment>
        <translation>
            <numerusform>%1 sieht sich die oberste Karte des Decks an.</numerusform>
            <numerusform>%1 sieht sich die obersten %n Karten des Decks an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on top of the deck and %2 on the bottom.</source>
        <comment>%1 puts %n card on top of the deck and %2 on the bottom.</comment>
        <extracomment>%n cards go on top, %2 on the bottom.</extracomment>
        <translation>
            <numerusform>%1 legt %n Karte oben auf das Deck und %2 unter das Deck.</numerusform>
            <numerusform>%1 legt %n Karten oben auf das Deck und %2 unter das Deck.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards back on top of the deck.</source>
        <comment>%1 puts %n card back on top of the deck.</comment>
        <translation>
            <numerusform>%1 legt %n Karte zurück oben auf das Deck.</numerusform>
            <numerusform>%1 legt %n Karten zurück oben auf das Deck.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on the bottom of the deck.</source>
        <comment>%1 puts %n card on the bottom of the deck.</comment>
        <translation>
            <numerusform>%1 legt %n Karte unter das Deck.</numerusform>
            <numerusform>%1 legt %n Karten unter das Deck.</numerusform>
        </translation>
    </message>
    <message>
        <source>a card</source>
        <translation>eine Karte</translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of the deck.</source>
        <extracomment>%1 a player, %2 a card.</extracomment>
        <translation>%1 legt %2 unter das Deck.</translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of %3&apos;s deck.</source>
        <extracomment>%1 a player, %2 a card, %3 the player whose deck it is.</extracomment>
        <translation>%1 legt %2 unter das Deck von %3.</translation>
    </message>
    <message>
        <source>%1 takes a mulligan and draws no cards.</source>
        <translation>%1 nimmt einen Mulligan und zieht keine Karten.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes a mulligan and draws %n cards.</source>
        <comment>%1 takes a mulligan and draws %n card.</comment>
        <translation>
            <numerusform>%1 nimmt einen Mulligan und zieht %n Karte.</numerusform>
            <numerusform>%1 nimmt einen Mulligan und zieht %n Karten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation>%1 zeigt eine leere Hand vor.</translation>
    </message>
    <message numerus="yes">
        <source>%1 reveals the hand: %2 and %n more.</source>
        <comment>%1 reveals the hand: %2 and %n more.</comment>
        <extracomment>%2 the names of the first cards, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 zeigt die Hand vor: %2 und %n weitere.</numerusform>
            <numerusform>%1 zeigt die Hand vor: %2 und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals the hand: %2.</source>
        <extracomment>%2 the names of the cards.</extracomment>
        <translation>%1 zeigt die Hand vor: %2.</translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand: %2.</source>
        <translation>%1 zeigt eine zufällige Karte aus der Hand vor: %2.</translation>
    </message>
    <message>
        <source>%1 reveals %2.</source>
        <translation>%1 zeigt %2 vor.</translation>
    </message>
    <message>
        <source>%1 reveals a face-down card: %2.</source>
        <translation>%1 zeigt eine verdeckte Karte vor: %2.</translation>
    </message>
    <message>
        <source>%1 rolls an %2-sided die: %3.</source>
        <extracomment>%1 a player, %2 the die&apos;s sides, %3 what it shows.</extracomment>
        <translation>%1 würfelt mit einem %2-seitigen Würfel: %3.</translation>
    </message>
    <message>
        <source>%1 rolls a %2-sided die: %3.</source>
        <translation>%1 würfelt mit einem %2-seitigen Würfel: %3.</translation>
    </message>
    <message>
        <source>%1 flips a coin: heads.</source>
        <translation>%1 wirft eine Münze: Kopf.</translation>
    </message>
    <message>
        <source>%1 flips a coin: tails.</source>
        <translation>%1 wirft eine Münze: Zahl.</translation>
    </message>
    <message>
        <source>%1 points %2 at %3</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow points at.</extracomment>
        <translation>%1 zeigt mit %2 auf %3</translation>
    </message>
    <message>
        <source>%1 removes the arrow from %2 to %3.</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow pointed at.</extracomment>
        <translation>%1 entfernt den Pfeil von %2 auf %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n arrows.</source>
        <comment>%1 removes %n arrow.</comment>
        <translation>
            <numerusform>%1 entfernt %n Pfeil.</numerusform>
            <numerusform>%1 entfernt %n Pfeile.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 attaches %2 to %3</source>
        <extracomment>%1 a player, %2 the card attached, %3 the card it is attached to.</extracomment>
        <translation>%1 legt %2 an %3 an</translation>
    </message>
    <message>
        <source>%1 detaches %2 from %3.</source>
        <translation>%1 löst %2 von %3.</translation>
    </message>
    <message>
        <source>%1 shows the turn phases.</source>
        <translation>%1 blendet die Zugphasen ein.</translation>
    </message>
    <message>
        <source>%1 hides the turn phases.</source>
        <translation>%1 blendet die Zugphasen aus.</translation>
    </message>
    <message>
        <source>%1 clears the phase.</source>
        <translation>%1 setzt die Phase zurück.</translation>
    </message>
    <message>
        <source>%1 sets the phase to %2.</source>
        <extracomment>%1 a player, %2 a phase&apos;s name: &quot;untap&quot;, &quot;combat&quot;, ...</extracomment>
        <translation>%1 setzt die Phase auf %2.</translation>
    </message>
    <message>
        <source>%1 marks %2: doesn&apos;t untap.</source>
        <translation>%1 markiert %2: enttappt nicht.</translation>
    </message>
    <message>
        <source>%1 takes the doesn&apos;t untap mark off %2.</source>
        <translation>%1 entfernt die Markierung „enttappt nicht“ von %2.</translation>
    </message>
    <message>
        <source>%1 clears the note on %2.</source>
        <translation>%1 löscht die Notiz auf %2.</translation>
    </message>
    <message>
        <source>%1 writes a note on %2: &apos;%3&apos;</source>
        <extracomment>%1 a player, %2 a card, %3 the note as the player wrote it.</extracomment>
        <translation>%1 schreibt eine Notiz auf %2: „%3“</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>There is nothing of yours to undo in this turn.</source>
        <translation>In diesem Zug gibt es nichts von dir rückgängig zu machen.</translation>
    </message>
    <message>
        <source>A shuffle cannot be undone.</source>
        <translation>Mischen lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>That action can no longer be undone: the table has changed since.</source>
        <translation>Diese Aktion lässt sich nicht mehr rückgängig machen: Der Tisch hat sich seitdem verändert.</translation>
    </message>
    <message>
        <source>The action could not be undone.</source>
        <translation>Die Aktion konnte nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Making a token cannot be undone.</source>
        <translation>Das Erzeugen eines Tokens lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Playing a card face down cannot be undone.</source>
        <translation>Das verdeckte Ausspielen einer Karte lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Turning a card face up cannot be undone.</source>
        <translation>Das Aufdecken einer Karte lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Putting a card at the bottom of the deck cannot be undone.</source>
        <translation>Eine Karte unter das Deck zu legen lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Putting the deck&apos;s top cards in order cannot be undone.</source>
        <translation>Das Ordnen der obersten Karten des Decks lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>A mulligan cannot be undone.</source>
        <translation>Ein Mulligan lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Playing a random card cannot be undone.</source>
        <translation>Das Spielen einer zufälligen Karte lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>A face-down card that left the field cannot be brought back face down.</source>
        <translation>Eine verdeckte Karte, die das Spielfeld verlassen hat, kann nicht verdeckt zurückgeholt werden.</translation>
    </message>
    <message>
        <source>A token that left the field is gone and cannot be brought back.</source>
        <translation>Ein Token, das das Spielfeld verlassen hat, ist fort und kann nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>A card that left the field has lost its counters and cannot be brought back with them.</source>
        <translation>Eine Karte, die das Spielfeld verlassen hat, hat ihre Marken verloren und kann nicht mit ihnen zurückgeholt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone.</source>
        <translation>„%1“ lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>tabctl</name>
    <message>
        <source>Usage: tabctl [--name BUSNAME | --pid PID] COMMAND [ARGUMENTS]
Reads and drives a running Tabrillo program over the D-Bus session bus.

  list                     the running programs (* marks the one reached by default)
  table [--json]           players, life, turn, the turn phase and arrows, and every
                           location&apos;s cards (an exile once it holds one)
  exec LINE...             run a command line as the local player would; a text holding
                           line breaks runs as one line each
  exec -                   run the command lines read from standard input, in order
  card CID                 the name of card CID
  log                      the game log
  state                    connection and game state
  listen PORT              wait for an internet call on PORT (0: any free port)
  call HOST PORT           call HOST on PORT; HOST may be a whole pasted invitation
  reply TEXT               while waiting: the reply code the caller sent back
  modem PORT               open modem port 1-4
  modem-connected          the modems are connected
  solitaire NAME DECKFILE  start a solitaire game
  headtohead NAME DECKFILE start a head-to-head game over the connection
  cancel                   end a call or a wait that is under way
  disconnect               end the connection
  undo                     take back the last action of yours in this turn, as Game &gt; Undo

  --name BUSNAME           talk to the program of that bus name
  --pid PID                talk to the program of that process id
  -h, --help               show this text
  --version                show the version

A relative DECKFILE is taken from the folder tabctl runs in.
Without --name or --pid, tabctl talks to org.tabrillo.Tabrillo.

Exit status: 0 on success; 1 when no program answers or a call fails (a deck file that
cannot be read among them); 2 when the command line is wrong (told before the bus is
reached).
</source>
        <translation>Aufruf: tabctl [--name BUSNAME | --pid PID] BEFEHL [ARGUMENTE]
Liest und steuert ein laufendes Tabrillo-Programm über den D-Bus-Sitzungsbus.

  list                     die laufenden Programme (* markiert das, das ohne Angabe erreicht wird)
  table [--json]           Spieler, Leben, Zug, die Zugphase und Pfeile und die Karten
                           jedes Orts (ein Exil, sobald es eine enthält)
  exec LINE...             eine Befehlszeile ausführen, wie der lokale Spieler es täte; ein
                           Text mit Zeilenumbrüchen läuft als je eine Zeile
  exec -                   die von der Standardeingabe gelesenen Befehlszeilen der Reihe nach
                           ausführen
  card CID                 der Name der Karte CID
  log                      das Spielprotokoll
  state                    Zustand von Verbindung und Spiel
  listen PORT              auf PORT auf einen Internetanruf warten (0: irgendein freier Port)
  call HOST PORT           HOST auf PORT anrufen; HOST darf eine ganze eingefügte Einladung sein
  reply TEXT               beim Warten: der Antwortcode, den der Anrufer zurückgeschickt hat
  modem PORT               Modemanschluss 1-4 öffnen
  modem-connected          die Modems sind verbunden
  solitaire NAME DECKFILE  ein Solospiel starten
  headtohead NAME DECKFILE ein Spiel gegeneinander über die Verbindung starten
  cancel                   einen laufenden Anruf oder ein Warten beenden
  disconnect               die Verbindung beenden
  undo                     deine letzte Aktion in diesem Zug zurücknehmen, wie Spiel &gt; Rückgängig

  --name BUSNAME           mit dem Programm dieses Busnamens sprechen
  --pid PID                mit dem Programm dieser Prozessnummer sprechen
  -h, --help               diesen Text zeigen
  --version                die Version zeigen

Ein relativer DECKFILE wird aus dem Ordner genommen, in dem tabctl läuft.
Ohne --name oder --pid spricht tabctl mit org.tabrillo.Tabrillo.

Rückgabewert: 0 bei Erfolg; 1, wenn kein Programm antwortet oder ein Aufruf fehlschlägt (darunter
eine Deckdatei, die sich nicht lesen lässt); 2, wenn die Befehlszeile falsch ist (das wird gesagt,
bevor der Bus erreicht wird).
</translation>
    </message>
</context>
<context>
    <name>tabrillo-carddb</name>
    <message>
        <source>Usage: tabrillo-carddb build SOURCE.txt OUTPUT.dat
       tabrillo-carddb import-json CARDS.json OUTPUT.dat
       tabrillo-carddb import-cockatrice [--replace] CARDS.xml OUTPUT.dat
       tabrillo-carddb dump DATABASE.dat
Builds card database files and shows what they hold.

  build              compile a card source text into a card database
  import-json        convert a JSON card list into a card database
  import-cockatrice  convert a cards.xml card database (version 3 or 4); every card that
                     cannot be stored is listed with its line and the reason
    --replace        write over OUTPUT.dat when it exists (never over the database that
                     comes with the program)
  dump               print a card database as card source text
  -h, --help         show this text
  --version          show the version

Exit status: 0 on success, 1 when a file cannot be read or written, 2 when the command
line is wrong.
</source>
        <translation>Aufruf: tabrillo-carddb build QUELLE.txt AUSGABE.dat
        tabrillo-carddb import-json KARTEN.json AUSGABE.dat
        tabrillo-carddb import-cockatrice [--replace] KARTEN.xml AUSGABE.dat
        tabrillo-carddb dump DATENBANK.dat
Erstellt Kartendatenbank-Dateien und zeigt, was sie enthalten.

  build              eine Kartenquelle (Text) in eine Kartendatenbank übersetzen
  import-json        eine Kartenliste im JSON-Format in eine Kartendatenbank umwandeln
  import-cockatrice  eine Kartendatenbank cards.xml (Version 3 oder 4) umwandeln; jede Karte,
                     die sich nicht speichern lässt, wird mit ihrer Zeile und dem Grund genannt
    --replace        AUSGABE.dat überschreiben, wenn es sie schon gibt (nie die Datenbank,
                     die mit dem Programm kommt)
  dump               eine Kartendatenbank als Kartenquelltext ausgeben
  -h, --help         diesen Text zeigen
  --version          die Version zeigen

Rückgabewert: 0 bei Erfolg, 1, wenn sich eine Datei nicht lesen oder schreiben lässt, 2, wenn
die Befehlszeile falsch ist.
</translation>
    </message>
</context>
<context>
    <name>tabrillo-replay</name>
    <message>
        <source>Usage: tabrillo-replay --record FILE [--db CARDINFO.DAT] [--dump]
       tabrillo-replay --verify FILE
       tabrillo-replay --player1 NAME DECKFILE [--player2 NAME DECKFILE]
                       [--local-pid 1|2] [--db CARDINFO.DAT] [--dump]

With --record, sets the table up as the recorded game began and executes every line of the
game record FILE (a .tabrec file, as Tabrillo writes one per game). Otherwise sets up a
table as a game in progress at turn 1 with the decks loaded (player 1&apos;s first) and executes
the command lines read from standard input. Either way the game log goes to standard
output, each line as &quot;@ &quot; + text + CR LF.

  --record FILE            the game record to replay; a damaged or cut-off record is
                           replayed up to its last whole line, standard error says where
                           it stopped and the exit status is 1
  --verify FILE            check every random result of the game record FILE: each must
                           follow from the contributions both programs committed to
                           before either was revealed; names the first that does not
  --player1 NAME DECKFILE  player 1&apos;s name and deck file (.dec)
  --player2 NAME DECKFILE  player 2&apos;s; without it the game is a solitaire game
  --local-pid N            the player at this table, 1 (default) or 2
  --db FILE                card database; without it a record is replayed with the
                           cardinfo.dat beside this program, and standard input with
                           every card an unknown card
  --dump                   after the last line, print the table as one line of JSON,
                           as the automation interface&apos;s Dump gives it (players and
                           their counters; every card with its place, tapped and
                           face-down flags, token data and counters; face-down cards
                           unnamed)
  -h, --help               show this text
  --version                show the version

Exit status: 0 when every line was executed (with --verify: when the game shared chance
and every random result follows); 1 when a file cannot be used, a record stops before
its end or (--verify) a random result does not follow or was not shared; 2 when the
command line is wrong.
</source>
        <translation>Aufruf: tabrillo-replay --record DATEI [--db CARDINFO.DAT] [--dump]
        tabrillo-replay --verify DATEI
        tabrillo-replay --player1 NAME DECKDATEI [--player2 NAME DECKDATEI]
                        [--local-pid 1|2] [--db CARDINFO.DAT] [--dump]

Mit --record wird der Tisch so aufgebaut, wie die aufgezeichnete Partie begann, und jede Zeile
der Spielaufzeichnung DATEI ausgeführt (eine .tabrec-Datei, wie Tabrillo sie für jede Partie
schreibt). Sonst wird ein Tisch als laufende Partie in Runde 1 mit den geladenen Decks (zuerst
das von Spieler 1) aufgebaut, und die Befehlszeilen von der Standardeingabe werden ausgeführt.
In beiden Fällen geht das Spielprotokoll auf die Standardausgabe, jede Zeile als &quot;@ &quot; + Text +
CR LF.

  --record DATEI           die abzuspielende Spielaufzeichnung; eine beschädigte oder
                           abgeschnittene Aufzeichnung wird bis zu ihrer letzten vollständigen
                           Zeile abgespielt, die Standardfehlerausgabe sagt, wo sie endete,
                           und der Rückgabewert ist 1
  --verify DATEI           jedes Zufallsergebnis der Spielaufzeichnung DATEI prüfen: Jedes
                           muss aus den Beiträgen folgen, auf die sich beide Programme
                           festgelegt hatten, bevor einer aufgedeckt wurde; nennt das erste,
                           bei dem das nicht so ist
  --player1 NAME DECKDATEI Name und Deckdatei (.dec) von Spieler 1
  --player2 NAME DECKDATEI die von Spieler 2; ohne diese Option ist die Partie ein Solospiel
  --local-pid N            der Spieler an diesem Tisch, 1 (Vorgabe) oder 2
  --db DATEI               Kartendatenbank; ohne sie wird eine Aufzeichnung mit der
                           cardinfo.dat neben diesem Programm abgespielt und die
                           Standardeingabe mit lauter unbekannten Karten
  --dump                   nach der letzten Zeile den Tisch als eine Zeile JSON ausgeben,
                           wie Dump der Automatisierungsschnittstelle ihn liefert (Spieler
                           und ihre Marken; jede Karte mit ihrem Ort, getappt- und
                           verdeckt-Angabe, Token-Daten und Marken; verdeckte Karten ohne
                           Namen)
  -h, --help               diesen Text zeigen
  --version                die Version zeigen

Rückgabewert: 0, wenn jede Zeile ausgeführt wurde (mit --verify: wenn die Partie den Zufall
geteilt hat und jedes Zufallsergebnis folgt); 1, wenn sich eine Datei nicht verwenden lässt,
eine Aufzeichnung vor ihrem Ende abbricht oder (--verify) ein Zufallsergebnis nicht folgt oder
nicht geteilt wurde; 2, wenn die Befehlszeile falsch ist.
</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaContext</name>
    <message>
        <source>You are not the card&apos;s controller. You may not manipulate it.</source>
        <translation>Du kontrollierst diese Karte nicht. Du darfst sie nicht bewegen.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaFieldAccessible</name>
    <message>
        <source>a face-down card</source>
        <translation>eine verdeckte Karte</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>controlled by %1</source>
        <translation>kontrolliert von %1</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>bei %1, %2</translation>
    </message>
    <message>
        <source>counters: </source>
        <translation>Marken: </translation>
    </message>
    <message>
        <source>doesn&apos;t untap</source>
        <translation>enttappt nicht</translation>
    </message>
    <message>
        <source>attached to %1</source>
        <translation>angelegt an %1</translation>
    </message>
    <message>
        <source>carries %1</source>
        <translation>trägt %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 points it at %2</source>
        <translation>%1 zeigt damit auf %2</translation>
    </message>
    <message>
        <source>%1 points %2 at it</source>
        <translation>%1 zeigt mit %2 darauf</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>Notiz: </translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Counters: </source>
        <translation>Marken: </translation>
    </message>
    <message>
        <source>Tapped</source>
        <translation>Getappt</translation>
    </message>
    <message>
        <source>Doesn&apos;t untap</source>
        <translation>Enttappt nicht</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaMenus</name>
    <message>
        <source>Player &amp;Counters...</source>
        <translation>Spieler&amp;marken...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation>&amp;Protokoll speichern unter...</translation>
    </message>
    <message>
        <source>Open Game &amp;Record...</source>
        <translation>Spiel&amp;aufzeichnung öffnen...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Draw Card</source>
        <translation>&amp;Karte ziehen</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Nächster Zug</translation>
    </message>
    <message>
        <source>&amp;Untap Your Permanents</source>
        <translation>Bleibende Karten en&amp;ttappen</translation>
    </message>
    <message>
        <source>Set &amp;Life...</source>
        <translation>&amp;Lebenspunkte setzen...</translation>
    </message>
    <message>
        <source>Play &amp;Random Card</source>
        <translation>&amp;Zufällige Karte spielen</translation>
    </message>
    <message>
        <source>Shuffle Dec&amp;k</source>
        <translation>Deck &amp;mischen</translation>
    </message>
    <message>
        <source>Send &amp;Message...</source>
        <translation>Nachricht s&amp;enden...</translation>
    </message>
    <message>
        <source>&amp;Interrupt</source>
        <translation>&amp;Unterbrechen</translation>
    </message>
    <message>
        <source>Und&amp;o</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Create &amp;Token...</source>
        <translation>T&amp;oken erzeugen...</translation>
    </message>
    <message>
        <source>&amp;Player Counters...</source>
        <translation>S&amp;pielermarken...</translation>
    </message>
    <message>
        <source>Look at Top &amp;Cards...</source>
        <translation>O&amp;berste Karten ansehen...</translation>
    </message>
    <message>
        <source>Re&amp;veal Hand</source>
        <translation>&amp;Hand vorzeigen</translation>
    </message>
    <message>
        <source>Reveal R&amp;andom Card</source>
        <translation>Zufällige Karte &amp;vorzeigen</translation>
    </message>
    <message>
        <source>Mulli&amp;gan</source>
        <translation>Mulli&amp;gan</translation>
    </message>
    <message>
        <source>Roll Di&amp;e...</source>
        <translation>&amp;Würfeln...</translation>
    </message>
    <message>
        <source>&amp;Flip Coin</source>
        <translation>Münze wer&amp;fen</translation>
    </message>
    <message>
        <source>E&amp;xile Top Card of Deck</source>
        <translation>Oberste Karte ins E&amp;xil</translation>
    </message>
    <message>
        <source>Exile Top Card Face Do&amp;wn</source>
        <translation>Oberste Karte ver&amp;deckt ins Exil</translation>
    </message>
    <message>
        <source>Remove Arrow&amp;s</source>
        <translation>Pfe&amp;ile entfernen</translation>
    </message>
    <message>
        <source>Turn P&amp;hases</source>
        <translation>Zugph&amp;asen</translation>
    </message>
    <message>
        <source>&amp;Show Turn Phases</source>
        <translation>Zugphasen &amp;einblenden</translation>
    </message>
    <message>
        <source>&amp;Next Phase</source>
        <translation>&amp;Nächste Phase</translation>
    </message>
    <message>
        <source>&amp;Previous Phase</source>
        <translation>&amp;Vorherige Phase</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Connection Manager...</source>
        <translation>&amp;Verbindungen...</translation>
    </message>
    <message>
        <source>&amp;Deck Editor...</source>
        <translation>&amp;Deck-Editor...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Starting a Game...</source>
        <translation>Ein Spiel s&amp;tarten...</translation>
    </message>
    <message>
        <source>&amp;Playing the Game...</source>
        <translation>Das Spiel &amp;spielen...</translation>
    </message>
    <message>
        <source>&amp;About Tabrillo...</source>
        <translation>Ü&amp;ber Tabrillo...</translation>
    </message>
    <message>
        <source>Tabrillo version 0.08</source>
        <translation>Tabrillo Version 0.08</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tap</source>
        <translation>&amp;Tappen</translation>
    </message>
    <message>
        <source>&amp;Switch controller</source>
        <translation>Kontrolle &amp;wechseln</translation>
    </message>
    <message>
        <source>&amp;Bury</source>
        <translation>Auf den &amp;Friedhof</translation>
    </message>
    <message>
        <source>Return to &amp;Hand</source>
        <translation>Auf die &amp;Hand</translation>
    </message>
    <message>
        <source>Return to Top Of &amp;Deck</source>
        <translation>&amp;Oben auf das Deck</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>Karte an&amp;sehen...</translation>
    </message>
    <message>
        <source>Switch &amp;Card Size</source>
        <translation>Karten&amp;größe wechseln</translation>
    </message>
    <message>
        <source>Turn &amp;Face Up</source>
        <translation>Aufde&amp;cken</translation>
    </message>
    <message>
        <source>&amp;Peek at Card...</source>
        <translation>&amp;Verdeckt ansehen...</translation>
    </message>
    <message>
        <source>&amp;Reveal to Opponent</source>
        <translation>Dem Gegner &amp;zeigen</translation>
    </message>
    <message>
        <source>Return to Botto&amp;m Of Deck</source>
        <translation>&amp;Unter das Deck</translation>
    </message>
    <message>
        <source>Exi&amp;le Face Down</source>
        <translation>Ver&amp;deckt ins Exil</translation>
    </message>
    <message>
        <source>Po&amp;int at...</source>
        <translation>&amp;Pfeil auf...</translation>
    </message>
    <message>
        <source>Point at Pla&amp;yer</source>
        <translation>Pfeil auf Spiele&amp;r</translation>
    </message>
    <message>
        <source>Remove Arro&amp;ws</source>
        <translation>Pfe&amp;ile entfernen</translation>
    </message>
    <message>
        <source>&amp;Attach to...</source>
        <translation>&amp;Anlegen an...</translation>
    </message>
    <message>
        <source>Mar&amp;k as Doesn&apos;t Untap</source>
        <translation>Als „enttappt nicht“ &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Note...</source>
        <translation>&amp;Notiz...</translation>
    </message>
    <message>
        <source>&amp;Add Counter...</source>
        <translation>Marke &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Counter...</source>
        <translation>Marke &amp;entfernen...</translation>
    </message>
    <message>
        <source>&amp;Set Counter...</source>
        <translation>Marken &amp;setzen...</translation>
    </message>
    <message>
        <source>Play &amp;Face Down</source>
        <translation>&amp;Verdeckt spielen</translation>
    </message>
    <message>
        <source>Exile Face Do&amp;wn</source>
        <translation>Verdeck&amp;t ins Exil</translation>
    </message>
    <message>
        <source>Turn Face &amp;Up in Exile</source>
        <translation>Im Exil &amp;aufdecken</translation>
    </message>
    <message>
        <source>Turn Face Do&amp;wn in Exile</source>
        <translation>Im Exil &amp;verdecken</translation>
    </message>
    <message>
        <source>&amp;Untap</source>
        <translation>&amp;Enttappen</translation>
    </message>
    <message>
        <source>Player &amp;%1: %2</source>
        <translation>Spieler &amp;%1: %2</translation>
    </message>
    <message>
        <source>Add a %1 Counter (now %2)</source>
        <translation>Eine Marke „%1“ hinzufügen (jetzt %2)</translation>
    </message>
    <message>
        <source>Remove a %1 Counter</source>
        <translation>Eine Marke „%1“ entfernen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xile</source>
        <translation>Ins E&amp;xil</translation>
    </message>
    <message>
        <source>D&amp;etach</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>C&amp;ounters</source>
        <translation>Mar&amp;ken</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaView</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardFacesView</name>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardListItems</name>
    <message>
        <source>, no cost</source>
        <translation>, keine Kosten</translation>
    </message>
    <message>
        <source>, cost </source>
        <translation>, Kosten </translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>Your graveyard</source>
        <translation>Dein Friedhof</translation>
    </message>
    <message>
        <source>Opponent&apos;s graveyard</source>
        <translation>Friedhof des Gegners</translation>
    </message>
    <message>
        <source>Your exile</source>
        <translation>Dein Exil</translation>
    </message>
    <message>
        <source>Your face-down exile</source>
        <translation>Dein verdecktes Exil</translation>
    </message>
    <message>
        <source>Opponent&apos;s exile</source>
        <translation>Exil des Gegners</translation>
    </message>
    <message>
        <source>Opponent&apos;s face-down exile</source>
        <translation>Verdecktes Exil des Gegners</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardMarks</name>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardPainter</name>
    <message>
        <source>Tapped</source>
        <translation>Getappt</translation>
    </message>
    <message>
        <source>The card border picture %1 was not found.</source>
        <translation>Das Kartenrahmenbild %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The card border picture %1 cannot be read: %2.</source>
        <translation>Das Kartenrahmenbild %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The card border picture %1 is %2 x %3 pixels; it must be at least %4 x %5.</source>
        <translation>Das Kartenrahmenbild %1 ist %2 x %3 Pixel groß; es muss mindestens %4 x %5 groß sein.</translation>
    </message>
</context>
<context>
    <name>tabrillo::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Speak LANG (de, en, es, fr), whatever the system and the settings say.</source>
        <translation>In SPRACHE sprechen (de, en, es, fr), was auch immer System und Einstellungen sagen.</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Extensions to offer: all, none, names, -name.</source>
        <translation>Anzubietende Erweiterungen: all, none, Namen, -Name.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Offer none: talk as a plain program.</source>
        <translation>Keine anbieten: wie ein einfaches Programm sprechen.</translation>
    </message>
    <message>
        <source>Usage: tabrillo [OPTION]... [FILE]
Tabrillo, a table for a collectible fantasy card game: two players at their own
computers, over the internet or a modem line, or one player alone.

FILE is a deck file (.dec), which opens in the deck editor, or a game record
(.tabrec), which opens in a replay window.

Options:
</source>
        <translation>Aufruf: tabrillo [OPTION]... [DATEI]
Tabrillo, ein Tisch für ein Sammelkartenspiel mit Fantasy-Karten: zwei Spieler an
ihren eigenen Rechnern, über das Internet oder eine Modemleitung, oder ein Spieler allein.

DATEI ist eine Deckdatei (.dec), die sich im Deck-Editor öffnet, oder eine
Spielaufzeichnung (.tabrec), die sich in einem Wiedergabefenster öffnet.

Optionen:
</translation>
    </message>
    <message>
        <source>
Environment:
  TABRILLO_EXTENSIONS=LIST     as --extensions=LIST, unless an option says otherwise
  TABRILLO_PORT_MAPPING=0      never ask the home router to open the listening port
  TABRILLO_COMM1..TABRILLO_COMM4  the devices of modem ports 1 to 4
                               (/dev/ttyS0../dev/ttyS3)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language, unless --lang or the settings
                               choose one

Exit status: 0 when the window was closed, 1 when a file cannot be used, 2 when the
command line is wrong.
</source>
        <translation>
Umgebung:
  TABRILLO_EXTENSIONS=LIST     wie --extensions=LIST, sofern keine Option anderes sagt
  TABRILLO_PORT_MAPPING=0      den Heimrouter nie bitten, den Port zum Lauschen zu öffnen
  TABRILLO_COMM1..TABRILLO_COMM4  die Geräte der Modemanschlüsse 1 bis 4
                               (/dev/ttyS0../dev/ttyS3)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  die Sprache, sofern nicht --lang oder die
                               Einstellungen eine wählen

Rückgabewert: 0, wenn das Fenster geschlossen wurde, 1, wenn eine Datei nicht
verwendbar ist, 2, wenn die Befehlszeile falsch ist.
</translation>
    </message>
    <message>
        <source>Try &apos;tabrillo --help&apos; for more information.</source>
        <translation>„tabrillo --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>a game record larger than %1 MiB is not read</source>
        <translation>eine Spielaufzeichnung über %1 MiB wird nicht gelesen</translation>
    </message>
    <message>
        <source>a deck file larger than %1 MiB is not read</source>
        <translation>eine Deckdatei über %1 MiB wird nicht gelesen</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
    <message>
        <source>an argument is longer than %1 characters</source>
        <translation>ein Argument ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>one file at most, not %1</source>
        <translation>höchstens eine Datei, nicht %1</translation>
    </message>
</context>
<context>
    <name>tabrillo::DeckStatsPanel</name>
    <message>
        <source>Cost curve of the spells</source>
        <translation>Kostenkurve der Zaubersprüche</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Lands and spells</source>
        <translation>Länder und Zaubersprüche</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>%1+</source>
        <translation>%1+</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Zaubersprüche</translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation>Unbekannte Karten</translation>
    </message>
    <message>
        <source>Average cost of the spells: %1</source>
        <translation>Durchschnittliche Kosten der Zaubersprüche: %1</translation>
    </message>
    <message>
        <source>Average cost of the spells: no spells yet</source>
        <translation>Durchschnittliche Kosten der Zaubersprüche: noch keine Zaubersprüche</translation>
    </message>
</context>
<context>
    <name>tabrillo::DrawOddsPanel</name>
    <message>
        <source>At least 1</source>
        <translation>Mindestens 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Mindestens 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Mindestens 3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Chance of drawin&amp;g:</source>
        <translation>Chance, zu &amp;ziehen:</translation>
    </message>
    <message>
        <source>On the draw</source>
        <translation>Als Nachziehender</translation>
    </message>
    <message>
        <source>On the play</source>
        <translation>Als Beginnender</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation>Das Deck ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of the deck&apos;s %n cards.</source>
        <translation>
            <numerusform>%1: %2 der %n Karte des Decks.</numerusform>
            <numerusform>%1: %2 der %n Karten des Decks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opening hand (%n cards)</source>
        <translation>
            <numerusform>Starthand (%n Karte)</numerusform>
            <numerusform>Starthand (%n Karten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>By turn %1 (%n cards)</source>
        <translation>
            <numerusform>Bis Zug %1 (%n Karte)</numerusform>
            <numerusform>Bis Zug %1 (%n Karten)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::FieldInput</name>
    <message>
        <source>the face-down card</source>
        <translation>die verdeckte Karte</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>tabrillo::GameCommands</name>
    <message>
        <source>You may advance to the next turn only when it&apos;s your turn.</source>
        <translation>Du kannst nur zum nächsten Zug wechseln, wenn du am Zug bist.</translation>
    </message>
    <message>
        <source>Enter new life points.</source>
        <translation>Neue Lebenspunkte eingeben.</translation>
    </message>
    <message>
        <source>Enter message to be sent to opponent.</source>
        <translation>Nachricht an den Gegner eingeben.</translation>
    </message>
</context>
<context>
    <name>tabrillo::HelpWindow</name>
    <message>
        <source>Tabrillo Help</source>
        <translation>Tabrillo-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>tabrillo::IceLink</name>
    <message>
        <source>Finding the routes to this computer...</source>
        <translation>Suche die Wege zu diesem Rechner...</translation>
    </message>
    <message>
        <source>This is a reply code: the player who waits for the call pastes it. Paste your friend&apos;s invitation here.</source>
        <translation>Das ist ein Antwortcode: Ihn fügt der Spieler ein, der auf den Anruf wartet. Füge hier die Einladung deines Freundes ein.</translation>
    </message>
    <message>
        <source>The invitation&apos;s code expired %1 ago. Ask your friend for a new invitation.</source>
        <translation>Der Code der Einladung ist vor %1 abgelaufen. Bitte deinen Freund um eine neue Einladung.</translation>
    </message>
    <message>
        <source>This is an invitation code, not a reply: paste the reply code your friend sent back.</source>
        <translation>Das ist ein Einladungscode, keine Antwort: Füge den Antwortcode ein, den dein Freund zurückgeschickt hat.</translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation>Für diese Antwort läuft kein Warten.</translation>
    </message>
    <message>
        <source>This reply answers the code of an earlier wait, not this one. Send your friend the invitation shown now and paste the reply to it.</source>
        <translation>Diese Antwort gehört zum Code eines früheren Wartens, nicht zu diesem. Schicke deinem Freund die jetzt gezeigte Einladung und füge die Antwort darauf ein.</translation>
    </message>
    <message>
        <source>A reply was pasted already; the connection is being made.</source>
        <translation>Eine Antwort wurde schon eingefügt; die Verbindung wird hergestellt.</translation>
    </message>
    <message>
        <source>Wait until your own code is shown, then paste the reply again.</source>
        <translation>Warte, bis dein eigener Code angezeigt wird, und füge die Antwort dann erneut ein.</translation>
    </message>
    <message>
        <source>Asking the router to open a port for the code route...</source>
        <translation>Bitte den Router, einen Port für den Codeweg zu öffnen...</translation>
    </message>
    <message>
        <source>Waiting for your friend&apos;s reply code...</source>
        <translation>Warte auf den Antwortcode deines Freundes...</translation>
    </message>
    <message>
        <source>The last code expired; this is a new one.</source>
        <translation>Der letzte Code ist abgelaufen; dies ist ein neuer.</translation>
    </message>
    <message>
        <source>The code expired before the connection was made. Ask your friend for a new invitation.</source>
        <translation>Der Code ist abgelaufen, bevor die Verbindung zustande kam. Bitte deinen Freund um eine neue Einladung.</translation>
    </message>
    <message>
        <source>Connected directly in the home network.</source>
        <translation>Direkt im Heimnetz verbunden.</translation>
    </message>
    <message>
        <source>Connected directly through your routers.</source>
        <translation>Direkt über eure Router verbunden.</translation>
    </message>
    <message>
        <source>Connected through the relay at %1.</source>
        <translation>Über das Relay bei %1 verbunden.</translation>
    </message>
    <message>
        <source>Connected through your friend&apos;s relay at %1.</source>
        <translation>Über das Relay deines Freundes bei %1 verbunden.</translation>
    </message>
    <message numerus="yes">
        <source>Trying %n routes...</source>
        <translation>
            <numerusform>Versuche %n Weg...</numerusform>
            <numerusform>Versuche %n Wege...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::Languages</name>
    <message>
        <source>There is no translation into &quot;%1&quot;; the system&apos;s language is used.</source>
        <translation>Es gibt keine Übersetzung in „%1“; die Sprache des Systems wird verwendet.</translation>
    </message>
    <message>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation>Die Übersetzung %1 kann nicht gelesen werden; das Programm spricht Englisch.</translation>
    </message>
</context>
<context>
    <name>tabrillo::LinkKeeper</name>
    <message>
        <source>The game is held, and nobody is waiting for a call or calling. Connect again from the Connection Manager to resume it.</source>
        <translation>Das Spiel ist angehalten, und niemand wartet auf einen Anruf oder ruft an. Verbinde dich im Verbindungsmanager neu, um es fortzusetzen.</translation>
    </message>
    <message>
        <source>Paste your friend&apos;s new invitation in Connect via Internet... to go on.</source>
        <translation>Füge die neue Einladung deines Freundes unter „Über das Internet verbinden...“ ein, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Calling again in %1 s...</source>
        <translation>Erneuter Anruf in %1 s...</translation>
    </message>
    <message>
        <source>Stopped calling; connect again from the Connection Manager.</source>
        <translation>Anrufen beendet; verbinde dich im Verbindungsmanager neu.</translation>
    </message>
    <message>
        <source>Listening again in %1 s...</source>
        <translation>Erneutes Lauschen in %1 s...</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Rufe an...</translation>
    </message>
    <message>
        <source>Waiting on port %1 for the opponent to call again...</source>
        <translation>Warte auf Port %1 darauf, dass der Gegner wieder anruft...</translation>
    </message>
    <message>
        <source>Stopped; connect again from the Connection Manager.</source>
        <translation>Angehalten; verbinde dich im Verbindungsmanager neu.</translation>
    </message>
</context>
<context>
    <name>tabrillo::LogFile</name>
    <message>
        <source>Save Log As</source>
        <translation>Protokoll speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|All files (*)|*</source>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>The log could not be saved.
%1</source>
        <translation>Das Protokoll konnte nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>tabrillo::NetReach</name>
    <message>
        <source>Your friend can call you at the address in the invitation. The code in it is for when that call does not go through: then your friend sends you a reply code to paste below.</source>
        <translation>Dein Freund kann dich unter der Adresse in der Einladung anrufen. Der Code darin ist für den Fall, dass dieser Anruf nicht durchkommt: Dann schickt dir dein Freund einen Antwortcode, den du unten einfügst.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet, so use the code route: send the invitation with its code, and paste below the reply code your friend sends back. If no route works, add a relay in Settings.</source>
        <translation>Keine deiner Adressen ist aus dem Internet erreichbar, also nimm den Codeweg: Schicke die Einladung mit ihrem Code und füge unten den Antwortcode ein, den dein Freund zurückschickt. Wenn kein Weg funktioniert, trage in den Einstellungen ein Relay ein.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet. Use the code route to reach a friend in your home network; to reach one across the internet, add a STUN server, and for the hardest routers a relay, in Settings. Or let your friend wait for the call and you call.</source>
        <translation>Keine deiner Adressen ist aus dem Internet erreichbar. Nimm den Codeweg, um einen Freund in deinem Heimnetz zu erreichen; um einen über das Internet zu erreichen, trage in den Einstellungen einen STUN-Server ein und für die schwierigsten Router ein Relay. Oder lass deinen Freund auf den Anruf warten und ruf du an.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet yet, so there is no invitation to send. Let your friend wait for the call and you call.</source>
        <translation>Noch ist keine deiner Adressen aus dem Internet erreichbar, also gibt es keine Einladung zum Verschicken. Lass deinen Freund auf den Anruf warten und ruf du an.</translation>
    </message>
</context>
<context>
    <name>tabrillo::PhaseBar</name>
    <message>
        <source>Turn phases</source>
        <translation>Zugphasen</translation>
    </message>
</context>
<context>
    <name>tabrillo::ProgramStart</name>
    <message>
        <source>Settings: %1.</source>
        <translation>Einstellungen: %1.</translation>
    </message>
    <message>
        <source>Remove that file to go back to the card database that comes with Tabrillo.</source>
        <translation>Entferne diese Datei, um zur Kartendatenbank zurückzukehren, die mit Tabrillo kommt.</translation>
    </message>
    <message>
        <source>Its damaged cards show as unknown.</source>
        <translation>Ihre beschädigten Karten erscheinen als unbekannt.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReachPanel</name>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>&amp;Einladung kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy Re&amp;ply</source>
        <translation>&amp;Antwort kopieren</translation>
    </message>
    <message>
        <source>Ask the &amp;router to open the port</source>
        <translation>Den &amp;Router bitten, den Port zu öffnen</translation>
    </message>
    <message>
        <source>Your friend can call you at:</source>
        <translation>Dein Freund kann dich erreichen unter:</translation>
    </message>
    <message>
        <source>Send your friend this in&amp;vitation:</source>
        <translation>Schicke deinem Freund diese Einla&amp;dung:</translation>
    </message>
    <message>
        <source>Paste your friend&apos;s reply co&amp;de here:</source>
        <translation>Füge hier den Antwortcode deines &amp;Freundes ein:</translation>
    </message>
    <message>
        <source>&amp;Use Reply</source>
        <translation>Antwort &amp;verwenden</translation>
    </message>
    <message>
        <source>Send your friend this reply code:</source>
        <translation>Schicke deinem Freund diesen Antwortcode:</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Einstellun&amp;gen...</translation>
    </message>
    <message>
        <source>Turned off for this run (TABRILLO_PORT_MAPPING=0).</source>
        <translation>Für diesen Lauf abgeschaltet (TABRILLO_PORT_MAPPING=0).</translation>
    </message>
    <message>
        <source>The code works until %1.</source>
        <translation>Der Code gilt bis %1.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayPlayback</name>
    <message>
        <source>The record cannot be read beyond line %1: %2.</source>
        <translation>Die Aufzeichnung kann ab Zeile %1 nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Going to line %1 of %2...</source>
        <translation>Gehe zu Zeile %1 von %2...</translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayWindows</name>
    <message>
        <source>Open Game Record</source>
        <translation>Spielaufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Game records|*.tabrec|All files|*.*</source>
        <translation>Spielaufzeichnungen|*.tabrec|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The game record could not be opened.
%1</source>
        <translation>Die Spielaufzeichnung konnte nicht geöffnet werden.
%1</translation>
    </message>
</context>
<context>
    <name>tabrillo::RouteSettings</name>
    <message>
        <source>no secret store</source>
        <translation>kein Schlüsselbund</translation>
    </message>
    <message>
        <source>Internet Settings</source>
        <translation>Interneteinstellungen</translation>
    </message>
    <message>
        <source>&amp;STUN servers:</source>
        <translation>&amp;STUN-Server:</translation>
    </message>
    <message>
        <source>stun.example.org:3478, 192.0.2.5</source>
        <translation>stun.example.org:3478, 192.0.2.5</translation>
    </message>
    <message>
        <source>&amp;Relay (TURN) server:</source>
        <translation>&amp;Relay-Server (TURN):</translation>
    </message>
    <message>
        <source>Relay &amp;user:</source>
        <translation>Relay-&amp;Benutzer:</translation>
    </message>
    <message>
        <source>Relay &amp;password:</source>
        <translation>Relay-&amp;Passwort:</translation>
    </message>
    <message>
        <source>(kept; type to change it)</source>
        <translation>(gespeichert; tippen, um es zu ändern)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not a server: %1.</source>
        <translation>Kein Server: %1.</translation>
    </message>
    <message>
        <source>A relay needs the user name its operator gave you.</source>
        <translation>Ein Relay braucht den Benutzernamen, den dir sein Betreiber gegeben hat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tabrillo::SampleHandPanel</name>
    <message>
        <source>&amp;New Hand</source>
        <translation>&amp;Neue Hand</translation>
    </message>
    <message>
        <source>Shuffle the whole deck and draw seven cards</source>
        <translation>Das ganze Deck mischen und sieben Karten ziehen</translation>
    </message>
    <message>
        <source>Draw Anoth&amp;er</source>
        <translation>Noch &amp;eine ziehen</translation>
    </message>
    <message>
        <source>Draw one more card from the library</source>
        <translation>Eine weitere Karte aus der Bibliothek ziehen</translation>
    </message>
    <message>
        <source>Mu&amp;lligan</source>
        <translation>Mu&amp;lligan</translation>
    </message>
    <message>
        <source>Shuffle the hand back and draw one card fewer</source>
        <translation>Die Hand zurückmischen und eine Karte weniger ziehen</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>Sample hand</source>
        <translation>Beispielhand</translation>
    </message>
    <message>
        <source>Add cards to the deck, then press New Hand to draw seven.</source>
        <translation>Füge dem Deck Karten hinzu und drücke dann „Neue Hand“, um sieben zu ziehen.</translation>
    </message>
    <message>
        <source>Press New Hand to draw seven cards from the deck.</source>
        <translation>Drücke „Neue Hand“, um sieben Karten aus dem Deck zu ziehen.</translation>
    </message>
    <message>
        <source>In hand: %1. Left in the library: %2. Mulligans: %3.</source>
        <translation>Auf der Hand: %1. Übrig in der Bibliothek: %2. Mulligans: %3.</translation>
    </message>
    <message>
        <source>The deck has changed since this hand was drawn.</source>
        <translation>Das Deck hat sich geändert, seit diese Hand gezogen wurde.</translation>
    </message>
    <message>
        <source>Card %1 of the hand</source>
        <translation>Karte %1 der Hand</translation>
    </message>
    <message>
        <source>Card %1, drawn after the hand</source>
        <translation>Karte %1, nach der Hand gezogen</translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation>Das Deck ist leer.</translation>
    </message>
</context>
<context>
    <name>tabrillo::Settings</name>
    <message>
        <source>the settings file %1 %2; it is kept as %3 and the settings start afresh</source>
        <translation>die Einstellungsdatei %1 %2; sie wird als %3 aufbewahrt, und die Einstellungen beginnen neu</translation>
    </message>
    <message>
        <source>is a symbolic link, which is left as it is</source>
        <translation>ist ein symbolischer Link, der unverändert bleibt</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 %2; nothing is remembered this run</source>
        <translation>die Einstellungsdatei %1 %2; in diesem Lauf wird nichts gespeichert</translation>
    </message>
    <message>
        <source>is larger than %1 KiB</source>
        <translation>ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>is not a settings file</source>
        <translation>ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>is malformed</source>
        <translation>ist fehlerhaft</translation>
    </message>
    <message>
        <source>the settings cannot be saved to %1</source>
        <translation>die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>tabrillo::TableActionCommands</name>
    <message>
        <source>Counters on %1</source>
        <translation>Marken auf %1</translation>
    </message>
    <message>
        <source>How many cards from the top of your deck do you look at?</source>
        <translation>Wie viele Karten oben von deinem Deck siehst du dir an?</translation>
    </message>
    <message>
        <source>Enter a number from 1 to %1.</source>
        <translation>Gib eine Zahl von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>How many sides has the die?</source>
        <translation>Wie viele Seiten hat der Würfel?</translation>
    </message>
    <message>
        <source>Enter a number from 2 to %1.</source>
        <translation>Gib eine Zahl von 2 bis %1 ein.</translation>
    </message>
    <message>
        <source>the face-down card</source>
        <translation>die verdeckte Karte</translation>
    </message>
    <message>
        <source>Note on %1 (at most %2 characters, empty to clear it):</source>
        <translation>Notiz auf %1 (höchstens %2 Zeichen, leer zum Löschen):</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters.</source>
        <translation>Eine Notiz fasst höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>tabrillo::TableDialogs</name>
    <message>
        <source>Opponent at %1 port %2</source>
        <translation>Gegner bei %1, Port %2</translation>
    </message>
    <message>
        <source>Modem on %1</source>
        <translation>Modem an %1</translation>
    </message>
    <message>
        <source>Listening on port %1</source>
        <translation>Lausche auf Port %1</translation>
    </message>
    <message>
        <source>Comm errors: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <source>The opponent</source>
        <translation>Der Gegner</translation>
    </message>
    <message>
        <source>You can go on with one table for both: send yours, and %1 can take it. Or give this game up and start a new one.</source>
        <translation>Ihr könnt mit einem Tisch für beide weitermachen: Schicke deinen, und %1 kann ihn übernehmen. Oder gib dieses Spiel auf und beginne ein neues.</translation>
    </message>
    <message>
        <source>&amp;Send My Table</source>
        <translation>Meinen Tisch &amp;senden</translation>
    </message>
    <message>
        <source>&amp;Give Up the Game</source>
        <translation>Spiel &amp;aufgeben</translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is on %1&apos;s side.

Take it for both of you?</source>
        <translation>%1 bietet an, mit dem Tisch weiterzumachen, wie er auf der Seite von %1 ist.

Für euch beide übernehmen?</translation>
    </message>
    <message>
        <source>Relay Password</source>
        <translation>Relay-Passwort</translation>
    </message>
    <message>
        <source>The password for the relay in the settings (it is not kept):</source>
        <translation>Das Passwort für das Relay in den Einstellungen (es wird nicht gespeichert):</translation>
    </message>
    <message>
        <source>

Start a new game?</source>
        <translation>

Ein neues Spiel beginnen?</translation>
    </message>
</context>
<context>
    <name>tabrillo::VisualDeckPanel</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Group &amp;by:</source>
        <translation>Gruppieren &amp;nach:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>The deck as cards</source>
        <translation>Das Deck als Karten</translation>
    </message>
    <message>
        <source>Drag cards here from the card list to add them.</source>
        <translation>Ziehe Karten aus der Kartenliste hierher, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>Main Deck (0)</source>
        <translation>Hauptdeck (0)</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Sideboard</translation>
    </message>
</context>
<context>
    <name>tabrillo::WidgetHelpers</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCardInfo</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Casting cost</source>
        <translation>Manakosten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Rules text</source>
        <translation>Regeltext</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Power and toughness</source>
        <translation>Stärke und Widerstandskraft</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Casting cost:</source>
        <translation>Manakosten:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Power/toughness:</source>
        <translation>Stärke/Widerstand:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Künstler:</translation>
    </message>
    <message>
        <source>Rules text:</source>
        <translation>Regeltext:</translation>
    </message>
    <message>
        <source>%1 - Viewing card</source>
        <extracomment>%1 the card&apos;s name.</extracomment>
        <translation>%1 - Karte ansehen</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectModem</name>
    <message>
        <source>Establish Modem Connection</source>
        <translation>Modemverbindung herstellen</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Setup ...</source>
        <translation>&amp;Einrichten ...</translation>
    </message>
    <message>
        <source>&amp;Connected</source>
        <translation>&amp;Verbunden</translation>
    </message>
    <message>
        <source>C&amp;ancel connection</source>
        <translation>Verbindung a&amp;bbrechen</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectNet</name>
    <message>
        <source>Invalid port specified.</source>
        <translation>Ungültiger Port angegeben.</translation>
    </message>
    <message>
        <source>Specify a server address before continuing.</source>
        <translation>Gib eine Serveradresse an, bevor du fortfährst.</translation>
    </message>
    <message>
        <source>You have entered an invalid server address.</source>
        <translation>Du hast eine ungültige Serveradresse eingegeben.</translation>
    </message>
    <message>
        <source>Already connected; disconnect first.</source>
        <translation>Schon verbunden; trenne zuerst die Verbindung.</translation>
    </message>
    <message>
        <source>Establish Internet Connection</source>
        <translation>Internetverbindung herstellen</translation>
    </message>
    <message>
        <source>Connect As</source>
        <translation>Verbinden als</translation>
    </message>
    <message>
        <source>&amp;Server (wait for call)</source>
        <translation>&amp;Server (auf Anruf warten)</translation>
    </message>
    <message>
        <source>&amp;Client (caller)</source>
        <translation>&amp;Client (Anrufer)</translation>
    </message>
    <message>
        <source>Server &amp;Address:</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Connection failed: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Lausche...</translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation>Für diese Antwort läuft kein Warten.</translation>
    </message>
    <message>
        <source>Connected to %1 port %2.</source>
        <translation>Verbunden mit %1, Port %2.</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCounters</name>
    <message>
        <source>Counters</source>
        <translation>Marken</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Set to</source>
        <translation>&amp;Setzen auf</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation>&amp;Marke:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
    <message>
        <source>Counters of the player:</source>
        <translation>Marken des Spielers:</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCreateToken</name>
    <message>
        <source>Create Token</source>
        <translation>Token erzeugen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Toughness</source>
        <translation>Widerstandskraft</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Power/Toughness:</source>
        <translation>&amp;Stärke/Widerstand:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Recent tokens:</source>
        <translation>&amp;Letzte Tokens:</translation>
    </message>
    <message>
        <source>Recent tokens</source>
        <translation>Letzte Tokens</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erzeugen</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgDeckEditor</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sort the Deck By</source>
        <translation>Deck &amp;sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Deck Order</source>
        <translation>&amp;Reihenfolge im Deck</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Cost</source>
        <translation>&amp;Kosten</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Group the Deck By</source>
        <translation>Deck &amp;gruppieren nach</translation>
    </message>
    <message>
        <source>N&amp;o Groups</source>
        <translation>&amp;Ohne Gruppen</translation>
    </message>
    <message>
        <source>Card names, or t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -word, or, parentheses. F1 tells more.</source>
        <translation>Kartennamen, oder t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -Wort, or, Klammern. F1 sagt mehr.</translation>
    </message>
    <message>
        <source>Recent searches (Alt+Down)</source>
        <translation>Letzte Suchen (Alt+Unten)</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <source>Add to the deck</source>
        <translation>Zum Deck hinzufügen</translation>
    </message>
    <message>
        <source>Add one copy of the chosen card to the deck (+ or Enter)</source>
        <translation>Ein Exemplar der gewählten Karte zum Deck hinzufügen (+ oder Eingabe)</translation>
    </message>
    <message>
        <source>Take one copy away (- or Delete)</source>
        <translation>Ein Exemplar wegnehmen (- oder Entf)</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Dr&amp;aw Odds</source>
        <translation>&amp;Ziehchancen</translation>
    </message>
    <message>
        <source>Sample &amp;Hand</source>
        <translation>&amp;Beispielhand</translation>
    </message>
    <message>
        <source>V&amp;isual Deck</source>
        <translation>D&amp;eck als Karten</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cards</source>
        <translation>
            <numerusform>%1 von %n Karte</numerusform>
            <numerusform>%1 von %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>No card matches this search.</source>
        <translation>Keine Karte passt zu dieser Suche.</translation>
    </message>
    <message>
        <source>The fault is here: %1</source>
        <translation>Der Fehler liegt hier: %1</translation>
    </message>
    <message>
        <source>No searches yet</source>
        <translation>Noch keine Suchen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Sideboard</translation>
    </message>
    <message>
        <source>Add to the &amp;Deck	Enter</source>
        <translation>Zum &amp;Deck hinzufügen	Eingabe</translation>
    </message>
    <message>
        <source>Add to the &amp;Sideboard	Ctrl+B</source>
        <translation>Zum &amp;Sideboard hinzufügen	Strg+B</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>Karte an&amp;sehen...</translation>
    </message>
    <message>
        <source>&amp;Add One Copy	+</source>
        <translation>Ein Exemplar &amp;hinzufügen	+</translation>
    </message>
    <message>
        <source>&amp;Remove One Copy	Del</source>
        <translation>Ein Exemplar &amp;entfernen	Entf</translation>
    </message>
    <message>
        <source>&amp;Move One to the Deck	Ctrl+B</source>
        <translation>Eines ins &amp;Deck verschieben	Strg+B</translation>
    </message>
    <message>
        <source>&amp;Move One to the Sideboard	Ctrl+B</source>
        <translation>Eines ins &amp;Sideboard verschieben	Strg+B</translation>
    </message>
    <message>
        <source>&amp;View Card...	Enter</source>
        <translation>Karte an&amp;sehen...	Eingabe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Deck</source>
        <translation>&amp;Neues Deck</translation>
    </message>
    <message>
        <source>&amp;Open Deck...</source>
        <translation>Deck ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Deck</source>
        <translation>Deck &amp;speichern</translation>
    </message>
    <message>
        <source>Save Deck &amp;As...</source>
        <translation>Deck speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Text Deck List...</source>
        <translation>&amp;Textliste des Decks...</translation>
    </message>
    <message>
        <source>&amp;Cockatrice Deck (.cod)...</source>
        <translation>&amp;Cockatrice-Deck (.cod)...</translation>
    </message>
    <message>
        <source>Card Database</source>
        <translation>Kartendatenbank</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Cards in the database</source>
        <translation>Karten in der Datenbank</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Karten:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Cards in the deck</source>
        <translation>Karten im Deck</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Deck:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>R&amp;unter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Deck (%n cards):</source>
        <translation>
            <numerusform>De&amp;ck (%n Karte):</numerusform>
            <numerusform>De&amp;ck (%n Karten):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Deck Editor</source>
        <extracomment>%1 the deck file&apos;s name.</extracomment>
        <translation>%1 - Deck-Editor</translation>
    </message>
    <message>
        <source>Noname</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 (imported) - Deck Editor</source>
        <translation>%1 (importiert) - Deck-Editor</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <translation>Deck öffnen</translation>
    </message>
    <message>
        <source>The deck could not be opened.
%1</source>
        <translation>Das Deck konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <translation>Deck speichern unter</translation>
    </message>
    <message>
        <source>The deck could not be saved.
%1</source>
        <translation>Das Deck konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Export Deck as .cod</source>
        <translation>Deck als .cod exportieren</translation>
    </message>
    <message>
        <source>Export Deck as Text</source>
        <translation>Deck als Text exportieren</translation>
    </message>
    <message>
        <source>The deck could not be exported.
%1</source>
        <translation>Das Deck konnte nicht exportiert werden.
%1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>C&amp;omments:</source>
        <translation>K&amp;ommentare:</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgImportReport</name>
    <message>
        <source>Deck Import</source>
        <translation>Deckimport</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>%1 was read as a %2. </source>
        <extracomment>%1 a file&apos;s name, %2 a deck format: &quot;text deck list&quot;, ...</extracomment>
        <translation>%1 wurde als %2 gelesen. </translation>
    </message>
    <message>
        <source>Unknown card names: %1. Lines that gave no card: %2. Unknown names stay in the deck as unknown cards; lines that gave no card are left out.</source>
        <translation>Unbekannte Kartennamen: %1. Zeilen ohne Karte: %2. Unbekannte Namen bleiben als unbekannte Karten im Deck; Zeilen ohne Karte werden weggelassen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgNewGame</name>
    <message>
        <source>Open a deck first.</source>
        <translation>Öffne zuerst ein Deck.</translation>
    </message>
    <message>
        <source>Establish a connection first.</source>
        <translation>Stelle zuerst eine Verbindung her.</translation>
    </message>
    <message>
        <source>The deck could not be read: %1</source>
        <translation>Das Deck konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Deck file:</source>
        <translation>&amp;Deckdatei:</translation>
    </message>
    <message>
        <source>&amp;Head to head</source>
        <translation>&amp;Gegeneinander</translation>
    </message>
    <message>
        <source>&amp;Solitaire</source>
        <translation>&amp;Solo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Load Deck...</source>
        <translation>Deck &amp;laden...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Open deck</source>
        <translation>Deck öffnen</translation>
    </message>
    <message>
        <source>Deck files (*.dec)|*.dec| All files (*.*)|*.*</source>
        <translation>Deckdateien (*.dec)|*.dec| Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Still waiting for %1...</source>
        <translation>Warte noch auf %1...</translation>
    </message>
    <message>
        <source>Still waiting for %1. Cancel ends the setup.</source>
        <translation>Warte noch auf %1. „Abbrechen“ beendet die Vorbereitung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Turn phases</source>
        <translation>Zugphasen</translation>
    </message>
    <message>
        <source>&amp;Untap your permanents on entering the untap phase of your turn</source>
        <translation>Bleibende Karten beim Eintritt in das Enttappsegment des eigenen Zugs &amp;enttappen</translation>
    </message>
    <message>
        <source>&amp;Draw a card on entering the draw phase of your turn</source>
        <translation>Beim Eintritt in das Ziehsegment des eigenen Zugs eine Karte &amp;ziehen</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The first choice of languages: the one the system asks for.</extracomment>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Tabrillo speaks the language chosen from its next start.</source>
        <translation>Tabrillo spricht die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmArena</name>
    <message>
        <source>Playing field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation>Kartenliste zeigt</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmCommMgr</name>
    <message>
        <source>Connection Manager</source>
        <translation>Verbindungsmanager</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Connect via &amp;Internet...</source>
        <translation>Über das &amp;Internet verbinden...</translation>
    </message>
    <message>
        <source>Connect via &amp;Modem...</source>
        <translation>Über &amp;Modem verbinden...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Connected via internet</source>
        <translation>Über das Internet verbunden</translation>
    </message>
    <message>
        <source>Connected via modem</source>
        <translation>Über Modem verbunden</translation>
    </message>
    <message>
        <source>Currently not connected</source>
        <translation>Zurzeit nicht verbunden</translation>
    </message>
    <message>
        <source>Error count: %1</source>
        <translation>Fehlerzahl: %1</translation>
    </message>
    <message>
        <source>Are you sure you wish to disconnect?</source>
        <translation>Willst du die Verbindung wirklich trennen?</translation>
    </message>
    <message>
        <source>You are currently connected.<byte value="xd"/>
Disconnect first before proceeding.</source>
        <translation>Du bist zurzeit verbunden.
Trenne zuerst die Verbindung, bevor du fortfährst.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmLookAtTop</name>
    <message>
        <source>Top of Your Deck</source>
        <translation>Oben auf deinem Deck</translation>
    </message>
    <message>
        <source>On t&amp;op of the deck (the first is the top card):</source>
        <translation>&amp;Oben auf dem Deck (die erste ist die oberste Karte):</translation>
    </message>
    <message>
        <source>On top of the deck</source>
        <translation>Oben auf dem Deck</translation>
    </message>
    <message>
        <source>At the botto&amp;m of the deck (the last is the bottom card):</source>
        <translation>&amp;Unten im Deck (die letzte ist die unterste Karte):</translation>
    </message>
    <message>
        <source>At the bottom of the deck</source>
        <translation>Unten im Deck</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ru&amp;nter</translation>
    </message>
    <message>
        <source>To the &amp;Bottom</source>
        <translation>Ganz nach un&amp;ten</translation>
    </message>
    <message>
        <source>To the &amp;Top</source>
        <translation>Ganz nach o&amp;ben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The top of your deck has changed since you looked at it.</source>
        <translation>Die Oberseite deines Decks hat sich geändert, seit du sie angesehen hast.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmReplay</name>
    <message>
        <source>Playing field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation>Kartenliste zeigt</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Line of the game</source>
        <translation>Zeile des Spiels</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation>&amp;Protokoll speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>Karte an&amp;sehen...</translation>
    </message>
    <message>
        <source>%1 - Replay - %2</source>
        <translation>%1 - Wiedergabe - %2</translation>
    </message>
    <message>
        <source>T&amp;urn:</source>
        <translation>Z&amp;ug:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmReveal</name>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation>%1 zeigt eine leere Hand vor.</translation>
    </message>
    <message>
        <source>%1 reveals the hand:</source>
        <translation>%1 zeigt die Hand vor:</translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand:</source>
        <translation>%1 zeigt eine zufällige Karte aus der Hand vor:</translation>
    </message>
    <message>
        <source>Revealed Cards</source>
        <translation>Aufgedeckte Karten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tabrillo::main</name>
    <message>
        <source>no automation interface: %1</source>
        <translation>keine Automatisierungsschnittstelle: %1</translation>
    </message>
</context>
</TS>
