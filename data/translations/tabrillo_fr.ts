<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Counters</name>
    <message>
        <source>+1/+1</source>
        <extracomment>Counter names: each stands alone (on a card, in the status line) and in the log&apos;s sentences (&quot;3 charge counters&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1/-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loyalty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>experience</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards in the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorceries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enchantments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artifact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This quote is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quotes hold nothing to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs something to look for right after it, such as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no field %1. Use t:, o: or c:, or cmc, pow or tou with a comparison such as cmc&lt;=3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a number after it, such as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no colour. Use white, blue, black, red, green, gold, land or artifact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;or&quot; needs a search term on each side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;and&quot; needs a search term on each side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;-&quot; needs a search term right after it, such as -t:land.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This &quot;(&quot; is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This &quot;)&quot; has no &quot;(&quot; before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parentheses hold no search term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parentheses and &quot;-&quot; may lie at most %1 deep inside each other.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>missing or invalid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position outside the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card not on the playing field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing or invalid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid power, toughness or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card not in the player&apos;s hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card not face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the deck is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hand is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card not among the top cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card named twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing or invalid target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arrow already drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card not attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card already attached there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host is attached to a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cards are attached to the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many cards attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn phases not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored command (%1): %2</source>
        <extracomment>%1 why, %2 the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot draw a card: the deck is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shuffles deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 says: &apos;%2&apos;</source>
        <extracomment>%1 a player, %2 what they typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal command received.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playing field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s deck</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s graveyard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s face-down exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A face-down card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a card</source>
        <extracomment>A card no one has seen, put face down into exile.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removes the token %2 from the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 buries %2 from hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inserts a card into library from hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and buries it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 draws a card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from graveyard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from graveyard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returns %2 to hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 buries %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returns %2 to library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays %2 from graveyard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays %2 from library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and exiles it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2 from hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2 from graveyard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns %2 face up in exile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2 face down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from graveyard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns %2 face down in exile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays %2 from exile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from exile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from exile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 buries %2 from exile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to %2 from %3.</source>
        <extracomment>%1 a card, %2 the place it went to, %3 the place it came from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved on the playing field.</source>
        <extracomment>%1 a card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved within %2.</source>
        <extracomment>%1 a card, %2 a place.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taps %1</source>
        <extracomment>%1 a card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untaps %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s controller is now %2</source>
        <extracomment>%1 a card, %2 a player.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 life is now %2 (%3).</source>
        <extracomment>%1 a player, %2 the new life total, %3 the change (-3, 2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 counters on %2 from %3 to %4.</source>
        <extracomment>%1 a counter&apos;s name, %2 a card or player, %3 and %4 the counts before and after.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the arrow from %1 to %2.</source>
        <extracomment>%1 and %2 the card and the card or player an arrow joins.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing the arrow from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing %1 arrows.</source>
        <extracomment>%1 a count of two or more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>showing the turn phases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiding the turn phases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearing the phase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the phase set to %1.</source>
        <extracomment>%1 a phase&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 attached to %2.</source>
        <extracomment>%1 a card, %2 the card it is attached to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 detached from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark taken off %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the note on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the note taken off %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays a random card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes back: %2</source>
        <extracomment>%1 a player, %2 what they did, told in one of the sentences here.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Phases</name>
    <message>
        <source>untap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upkeep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>No game in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 (Your turn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 (Opponent&apos;s turn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrillo - %1</source>
        <extracomment>The window&apos;s title: the program&apos;s name, then whose turn it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1:%2 life, %n cards</source>
        <comment>%1:%2 life, %n cards</comment>
        <extracomment>A player&apos;s status line: %1 the name, %2 the life points, %n the cards in hand.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>The status line goes on with a player counter: %2 how many, %3 its name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableActions</name>
    <message>
        <source>%1&apos;s %2 counters are now %3 (%4).</source>
        <extracomment>%1 a card or player, %2 the counter&apos;s name, %3 the count now, %4 the change (-3, 2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n %2 counters on %3 (now %4).</source>
        <comment>%1 puts %n %2 counter on %3 (now %4).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 a card, %4 the count now.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n %2 counters from %3 (now %4).</source>
        <comment>%1 removes %n %2 counter from %3 (now %4).</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gets %n %2 counters (now %3).</source>
        <comment>%1 gets %n %2 counter (now %3).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 the count now.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %n %2 counters (now %3).</source>
        <comment>%1 loses %n %2 counter (now %3).</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 creates the token %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 creates the token %2 (%3).</source>
        <extracomment>%3 its power and toughness, as 2/2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plays a card face down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns %2 face up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 looks at the top %n cards of the deck.</source>
        <comment>%1 looks at the top card of the deck.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on top of the deck and %2 on the bottom.</source>
        <comment>%1 puts %n card on top of the deck and %2 on the bottom.</comment>
        <extracomment>%n cards go on top, %2 on the bottom.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards back on top of the deck.</source>
        <comment>%1 puts %n card back on top of the deck.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on the bottom of the deck.</source>
        <comment>%1 puts %n card on the bottom of the deck.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of the deck.</source>
        <extracomment>%1 a player, %2 a card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of %3&apos;s deck.</source>
        <extracomment>%1 a player, %2 a card, %3 the player whose deck it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a mulligan and draws no cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 takes a mulligan and draws %n cards.</source>
        <comment>%1 takes a mulligan and draws %n card.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 reveals the hand: %2 and %n more.</source>
        <comment>%1 reveals the hand: %2 and %n more.</comment>
        <extracomment>%2 the names of the first cards, %n how many more there are.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals the hand: %2.</source>
        <extracomment>%2 the names of the cards.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reveals %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reveals a face-down card: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolls an %2-sided die: %3.</source>
        <extracomment>%1 a player, %2 the die&apos;s sides, %3 what it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolls a %2-sided die: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flips a coin: heads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flips a coin: tails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points %2 at %3</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow points at.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removes the arrow from %2 to %3.</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow pointed at.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n arrows.</source>
        <comment>%1 removes %n arrow.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 attaches %2 to %3</source>
        <extracomment>%1 a player, %2 the card attached, %3 the card it is attached to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 detaches %2 from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows the turn phases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hides the turn phases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clears the phase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sets the phase to %2.</source>
        <extracomment>%1 a player, %2 a phase&apos;s name: &quot;untap&quot;, &quot;combat&quot;, ...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 marks %2: doesn&apos;t untap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the doesn&apos;t untap mark off %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clears the note on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 writes a note on %2: &apos;%3&apos;</source>
        <extracomment>%1 a player, %2 a card, %3 the note as the player wrote it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>There is nothing of yours to undo in this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shuffle cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That action can no longer be undone: the table has changed since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action could not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a token cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing a card face down cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning a card face up cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting a card at the bottom of the deck cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the deck&apos;s top cards in order cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mulligan cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing a random card cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A face-down card that left the field cannot be brought back face down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A token that left the field is gone and cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card that left the field has lost its counters and cannot be brought back with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaContext</name>
    <message>
        <source>You are not the card&apos;s controller. You may not manipulate it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaFieldAccessible</name>
    <message>
        <source>a face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controlled by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doesn&apos;t untap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attached to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carries %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points it at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points %2 at it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doesn&apos;t untap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaMenus</name>
    <message>
        <source>Player &amp;Counters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Game &amp;Record...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Untap Your Permanents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Life...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Random Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle Dec&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Und&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;Token...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Player Counters...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at Top &amp;Cards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;veal Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal R&amp;andom Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mulli&amp;gan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Di&amp;e...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flip Coin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xile Top Card of Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exile Top Card Face Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Arrow&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn P&amp;hases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Turn Phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connection Manager...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deck Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Starting a Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Playing the Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tabrillo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrillo version 0.08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Switch controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to &amp;Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Top Of &amp;Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch &amp;Card Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Face Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Peek at Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reveal to Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Botto&amp;m Of Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exi&amp;le Face Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;int at...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at Pla&amp;yer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Arro&amp;ws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attach to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar&amp;k as Doesn&apos;t Untap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Counter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Counter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Counter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Face Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exile Face Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Face &amp;Up in Exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Face Do&amp;wn in Exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Untap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player &amp;%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a %1 Counter (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a %1 Counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaView</name>
    <message>
        <source>Zoom %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::CardFacesView</name>
    <message>
        <source>×%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::CardListItems</name>
    <message>
        <source>, no cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, cost </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your graveyard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent&apos;s graveyard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your face-down exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent&apos;s exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent&apos;s face-down exile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::CardMarks</name>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::CardPainter</name>
    <message>
        <source>Tapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card border picture %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card border picture %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak LANG (de, en, es, fr), whatever the system and the settings say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions to offer: all, none, names, -name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer none: talk as a plain program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tabrillo [OPTION]... [FILE]
Tabrillo, a table for a collectible fantasy card game: two players at their own
computers, over the internet or a modem line, or one player alone.

FILE is a deck file (.dec), which opens in the deck editor, or a game record
(.tabrec), which opens in a replay window.

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Environment:
  TABRILLO_EXTENSIONS=SPEC     as --extensions=SPEC, unless an option says otherwise
  TABRILLO_PORT_MAPPING=0      never ask the home router to open the listening port
  TABRILLO_COMM1..TABRILLO_COMM4  the devices of modem ports 1 to 4
                               (/dev/ttyS0../dev/ttyS3)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language, unless --lang or the settings
                               choose one

Exit status: 0 when the window was closed, 1 when a file cannot be used, 2 when the
command line is wrong.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::DeckStatsPanel</name>
    <message>
        <source>Cost curve of the spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lands and spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average cost of the spells: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average cost of the spells: no spells yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::DrawOddsPanel</name>
    <message>
        <source>At least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of drawin&amp;g:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of the deck&apos;s %n cards.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opening hand (%n cards)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>By turn %1 (%n cards)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::FieldInput</name>
    <message>
        <source>the face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::GameCommands</name>
    <message>
        <source>You may advance to the next turn only when it&apos;s your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new life points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter message to be sent to opponent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::HelpWindow</name>
    <message>
        <source>Tabrillo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::Languages</name>
    <message>
        <source>There is no translation into &quot;%1&quot;; the system&apos;s language is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::LinkKeeper</name>
    <message>
        <source>The game is held, and nobody is waiting for a call or calling. Connect again from the Connection Manager to resume it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste your friend&apos;s new invitation in Connect via Internet... to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling again in %1 s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped calling; connect again from the Connection Manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening again in %1 s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on port %1 for the opponent to call again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped; connect again from the Connection Manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::LogFile</name>
    <message>
        <source>Save Log As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|All files (*)|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::PhaseBar</name>
    <message>
        <source>Turn phases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ProgramStart</name>
    <message>
        <source>Settings: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ReachPanel</name>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Re&amp;ply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the &amp;router to open the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your friend can call you at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your friend this in&amp;vitation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste your friend&apos;s reply co&amp;de here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your friend this reply code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned off for this run (TABRILLO_PORT_MAPPING=0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code works until %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayPlayback</name>
    <message>
        <source>The record cannot be read beyond line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going to line %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayWindows</name>
    <message>
        <source>Open Game Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game records|*.tabrec|All files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game record could not be opened.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::RouteSettings</name>
    <message>
        <source>no secret store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;STUN servers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stun.example.org:3478, 192.0.2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relay (TURN) server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay &amp;user:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay &amp;password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(kept; type to change it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a server: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A relay needs the user name its operator gave you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::SampleHandPanel</name>
    <message>
        <source>&amp;New Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle the whole deck and draw seven cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Anoth&amp;er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw one more card from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mu&amp;lligan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle the hand back and draw one card fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cards to the deck, then press New Hand to draw seven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press New Hand to draw seven cards from the deck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hand: %1. Left in the library: %2. Mulligans: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck has changed since this hand was drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1 of the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1, drawn after the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::Settings</name>
    <message>
        <source>the settings file %1 %2; it is kept as %3 and the settings start afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link, which is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 %2; nothing is remembered this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings cannot be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::TableActionCommands</name>
    <message>
        <source>Counters on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many cards from the top of your deck do you look at?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sides has the die?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number from 2 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note on %1 (at most %2 characters, empty to clear it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note holds at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::TableDialogs</name>
    <message>
        <source>Opponent at %1 port %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening on port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm errors: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can go on with one table for both: send yours, and %1 can take it. Or give this game up and start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send My Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Give Up the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is on %1&apos;s side.

Take it for both of you?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password for the relay in the settings (it is not kept):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Start a new game?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::VisualDeckPanel</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck as cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag cards here from the card list to add them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Deck (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::WidgetHelpers</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCardInfo</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power and toughness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casting cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power/toughness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Viewing card</source>
        <extracomment>%1 the card&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectModem</name>
    <message>
        <source>Establish Modem Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectNet</name>
    <message>
        <source>Invalid port specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a server address before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered an invalid server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already connected; disconnect first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish Internet Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server (wait for call)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Client (caller)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server &amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1 port %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCounters</name>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters of the player:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCreateToken</name>
    <message>
        <source>Create Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toughness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Power/Toughness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent tokens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent tokens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgDeckEditor</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort the Deck By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deck Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group the Deck By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card names, or t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -word, or, parentheses. F1 tells more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent searches (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one copy of the chosen card to the deck (+ or Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take one copy away (- or Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dr&amp;aw Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample &amp;Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;isual Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cards</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No card matches this search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fault is here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No searches yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the &amp;Deck	Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the &amp;Sideboard	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add One Copy	+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove One Copy	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move One to the Deck	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move One to the Sideboard	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Card...	Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Deck...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Deck &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text Deck List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cockatrice Deck (.cod)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards in the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&amp;Deck (%n cards):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Deck Editor</source>
        <extracomment>%1 the deck file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (imported) - Deck Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck could not be opened.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck could not be saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Deck as .cod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Deck as Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck could not be exported.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgDeckEditorLists</name>
    <message>
        <source>&lt;span style=&quot;background-color:%1; color:%2&quot;&gt;&lt;b&gt;&lt;u&gt;%3&lt;/u&gt;&lt;/b&gt;&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;white-space:pre-wrap&quot;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgImportReport</name>
    <message>
        <source>Deck Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was read as a %2. </source>
        <extracomment>%1 a file&apos;s name, %2 a deck format: &quot;text deck list&quot;, ...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown card names: %1. Lines that gave no card: %2. Unknown names stay in the deck as unknown cards; lines that gave no card are left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgNewGame</name>
    <message>
        <source>Open a deck first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish a connection first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deck could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deck file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Head to head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Deck...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck files (*.dec)|*.dec| All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still waiting for %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still waiting for %1. Cancel ends the setup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Untap your permanents on entering the untap phase of your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw a card on entering the draw phase of your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The first choice of languages: the one the system asks for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrillo speaks the language chosen from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::frmArena</name>
    <message>
        <source>Playing field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::frmCommMgr</name>
    <message>
        <source>Connection Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect via &amp;Internet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect via &amp;Modem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected via internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected via modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to disconnect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are currently connected.<byte value="xd"/>
Disconnect first before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::frmLookAtTop</name>
    <message>
        <source>Top of Your Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On t&amp;op of the deck (the first is the top card):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On top of the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the botto&amp;m of the deck (the last is the bottom card):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the bottom of the deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the &amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top of your deck has changed since you looked at it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::frmReplay</name>
    <message>
        <source>Playing field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Replay - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::frmReveal</name>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reveals the hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revealed Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tabrillo::main</name>
    <message>
        <source>no automation interface: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
