<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CardInfoDB</name>
    <message>
        <source>Card database %1: %2</source>
        <translation>Base de cartes %1 : %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossible de lire : %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too short (%1 bytes) to hold the index position at byte position 1</source>
        <translation>trop court (%1 octets) pour contenir la position de l&apos;index à la position d&apos;octet 1</translation>
    </message>
    <message>
        <source>cannot read the index position at byte position 1</source>
        <translation>impossible de lire la position de l&apos;index à la position d&apos;octet 1</translation>
    </message>
    <message>
        <source>index position %1 (at byte position 1) lies outside the file of %2 bytes</source>
        <translation>la position de l&apos;index %1 (à la position d&apos;octet 1) est hors du fichier de %2 octets</translation>
    </message>
    <message>
        <source>cannot read the index at byte position %1</source>
        <translation>impossible de lire l&apos;index à la position d&apos;octet %1</translation>
    </message>
    <message>
        <source>the index holds %1 entries (at byte position %2); at least one card is needed</source>
        <translation>l&apos;index contient %1 entrées (à la position d&apos;octet %2) ; il faut au moins une carte</translation>
    </message>
    <message>
        <source>the index claims %1 entries (at byte position %2) but the file can hold at most %3</source>
        <translation>l&apos;index annonce %1 entrées (à la position d&apos;octet %2) mais le fichier peut en contenir au plus %3</translation>
    </message>
    <message>
        <source>index entry %1 runs past the end of the file at byte position %2</source>
        <translation>l&apos;entrée d&apos;index %1 dépasse la fin du fichier à la position d&apos;octet %2</translation>
    </message>
    <message>
        <source>index entry %1 %2 repeats the name before it at byte position %3</source>
        <translation>l&apos;entrée d&apos;index %1 %2 répète le nom précédent à la position d&apos;octet %3</translation>
    </message>
    <message>
        <source>index entry %1 %2 is out of order at byte position %3</source>
        <translation>l&apos;entrée d&apos;index %1 %2 n&apos;est pas dans l&apos;ordre à la position d&apos;octet %3</translation>
    </message>
    <message>
        <source>index entry %1 %2 gives record position %3, outside the records (5 to %4), at byte position %5</source>
        <translation>l&apos;entrée d&apos;index %1 %2 donne la position d&apos;enregistrement %3, hors des enregistrements (5 à %4), à la position d&apos;octet %5</translation>
    </message>
    <message>
        <source>unexpected bytes after the index at byte position %1</source>
        <translation>octets inattendus après l&apos;index à la position d&apos;octet %1</translation>
    </message>
    <message>
        <source>cannot read the record at byte position %1: %2</source>
        <translation>impossible de lire l&apos;enregistrement à la position d&apos;octet %1 : %2</translation>
    </message>
    <message>
        <source>the record of %1 at byte position %2 runs past the end of the records at byte position %3</source>
        <translation>l&apos;enregistrement de %1 à la position d&apos;octet %2 dépasse la fin des enregistrements à la position d&apos;octet %3</translation>
    </message>
    <message>
        <source>the record of %1 has the unknown type code %2 at byte position %3</source>
        <translation>l&apos;enregistrement de %1 a le code de type inconnu %2 à la position d&apos;octet %3</translation>
    </message>
    <message>
        <source>the record of %1 has the border code %2, not one of 1 to 8, at byte position %3</source>
        <translation>l&apos;enregistrement de %1 a le code de cadre %2, qui n&apos;est pas entre 1 et 8, à la position d&apos;octet %3</translation>
    </message>
    <message>
        <source>index entry %1 %2 points at the record of %3 at byte position %4</source>
        <translation>l&apos;entrée d&apos;index %1 %2 désigne l&apos;enregistrement de %3 à la position d&apos;octet %4</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>a random action</source>
        <translation>une action au hasard</translation>
    </message>
    <message>
        <source>the shuffle</source>
        <translation>le mélange</translation>
    </message>
    <message>
        <source>a shuffle</source>
        <translation>un mélange</translation>
    </message>
    <message>
        <source>the mulligan</source>
        <translation>le mulligan</translation>
    </message>
    <message>
        <source>a mulligan</source>
        <translation>un mulligan</translation>
    </message>
    <message>
        <source>the die roll</source>
        <translation>le lancer de dé</translation>
    </message>
    <message>
        <source>a die roll</source>
        <translation>un lancer de dé</translation>
    </message>
    <message>
        <source>the coin flip</source>
        <translation>le tirage à pile ou face</translation>
    </message>
    <message>
        <source>a coin flip</source>
        <translation>un tirage à pile ou face</translation>
    </message>
    <message>
        <source>the random reveal</source>
        <translation>la révélation au hasard</translation>
    </message>
    <message>
        <source>a random reveal</source>
        <translation>une révélation au hasard</translation>
    </message>
    <message>
        <source>the random card to play</source>
        <translation>la carte à jouer au hasard</translation>
    </message>
    <message>
        <source>a random card to play</source>
        <translation>une carte à jouer au hasard</translation>
    </message>
</context>
<context>
    <name>Comms</name>
    <message>
        <source>Held back: earlier actions still wait for a draw with the opponent&apos;s program.</source>
        <translation>Retenu : des actions précédentes attendent encore un tirage avec le programme de l&apos;adversaire.</translation>
    </message>
    <message>
        <source>Waiting for opponent...</source>
        <translation>En attente de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Sending deck...</source>
        <translation>Envoi du deck...</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>Début de la partie...</translation>
    </message>
    <message>
        <source>Setting up...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Not sent: the line holds a line break.</source>
        <translation>Non envoyé : la ligne contient un saut de ligne.</translation>
    </message>
    <message>
        <source>Not sent: the line is longer than 1 MiB.</source>
        <translation>Non envoyé : la ligne dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>Sending failed; the connection is closed.</source>
        <translation>Échec de l&apos;envoi ; la connexion est fermée.</translation>
    </message>
    <message>
        <source>Received a line longer than 1 MiB without its end; discarded.</source>
        <translation>Ligne de plus de 1 Mio reçue sans fin ; ignorée.</translation>
    </message>
    <message>
        <source>The opponent closed the connection.</source>
        <translation>L&apos;adversaire a fermé la connexion.</translation>
    </message>
    <message>
        <source>Not sent over the modem link: the line holds a line break.</source>
        <translation>Non envoyé par le modem : la ligne contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The modem lost the connection (no carrier).</source>
        <translation>Le modem a perdu la connexion (pas de porteuse).</translation>
    </message>
    <message>
        <source>The opponent did not answer in time; the game cannot be resumed.</source>
        <translation>L&apos;adversaire n&apos;a pas répondu à temps ; la partie ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program holds a different game; it cannot be resumed.</source>
        <translation>Le programme de l&apos;adversaire a une autre partie ; elle ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>The lines the two sides ran differ; the game cannot be resumed.</source>
        <translation>Les lignes jouées des deux côtés diffèrent ; la partie ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>The opponent&apos;s table could not be compared; the game cannot be resumed.</source>
        <translation>La table de l&apos;adversaire n&apos;a pas pu être comparée ; la partie ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>Held back until you and the opponent choose how to go on.</source>
        <translation>Retenu jusqu&apos;à ce que vous et l&apos;adversaire choisissiez comment continuer.</translation>
    </message>
    <message>
        <source>Held back until the game is resumed.</source>
        <translation>Retenu jusqu&apos;à la reprise de la partie.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program no longer holds this game; your lines are not run there.</source>
        <translation>Le programme de l&apos;adversaire n&apos;a plus cette partie ; vos lignes n&apos;y sont pas jouées.</translation>
    </message>
    <message>
        <source>Held back: the opponent&apos;s program has not caught up yet.</source>
        <translation>Retenu : le programme de l&apos;adversaire n&apos;a pas encore rattrapé son retard.</translation>
    </message>
    <message>
        <source>You gave this game up; start a new one with File &gt; New Game.</source>
        <translation>Vous avez abandonné cette partie ; commencez-en une nouvelle avec Fichier &gt; Nouvelle partie.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program cannot resume this game.</source>
        <translation>Le programme de l&apos;adversaire ne peut pas reprendre cette partie.</translation>
    </message>
    <message>
        <source>Some lines of the game were lost on the way; the game cannot be resumed.</source>
        <translation>Des lignes de la partie se sont perdues en route ; la partie ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>Connection lost. Waiting for the opponent to reconnect...</source>
        <translation>Connexion perdue. En attente de la reconnexion de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Disconnected. The game is held until the two programs connect again.</source>
        <translation>Déconnecté. La partie est suspendue jusqu&apos;à ce que les deux programmes se reconnectent.</translation>
    </message>
    <message>
        <source>Resuming the game...</source>
        <translation>Reprise de la partie...</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partie reprise.</translation>
    </message>
    <message>
        <source>A connection tried to take over the game and was refused: it could not show that it holds this game. The game is still held; to play someone else, start a new game with File &gt; New Game.</source>
        <translation>Une connexion a tenté de reprendre la partie et a été refusée : elle n&apos;a pas pu montrer qu&apos;elle détient cette partie. La partie reste suspendue ; pour jouer avec quelqu&apos;un d&apos;autre, commencez une nouvelle partie avec Fichier &gt; Nouvelle partie.</translation>
    </message>
    <message numerus="yes">
        <source>The %n actions made after it did not happen either.</source>
        <comment>The action made after it did not happen either.</comment>
        <translation>
            <numerusform>L&apos;action faite après n&apos;a pas eu lieu non plus.</numerusform>
            <numerusform>Les %n actions faites après n&apos;ont pas eu lieu non plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The opponent&apos;s program did not reveal its part of %1 within %2 s: it did not happen.</source>
        <translation>Le programme de l&apos;adversaire n&apos;a pas révélé sa part en %2 s (%1) : l&apos;action n&apos;a pas eu lieu.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program did not commit to its part of %1 within %2 s: it did not happen.</source>
        <translation>Le programme de l&apos;adversaire ne s&apos;est pas engagé sur sa part en %2 s (%1) : l&apos;action n&apos;a pas eu lieu.</translation>
    </message>
    <message>
        <source>Drawing the shuffle with the opponent&apos;s program...</source>
        <translation>Tirage du mélange avec le programme de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Drawing the mulligan with the opponent&apos;s program...</source>
        <translation>Tirage du mulligan avec le programme de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Drawing the die roll with the opponent&apos;s program...</source>
        <translation>Tirage du lancer de dé avec le programme de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Drawing the coin flip with the opponent&apos;s program...</source>
        <translation>Tirage à pile ou face avec le programme de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Drawing the random reveal with the opponent&apos;s program...</source>
        <translation>Tirage de la révélation au hasard avec le programme de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Drawing the random card to play with the opponent&apos;s program...</source>
        <translation>Tirage de la carte à jouer au hasard avec le programme de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>The opponent&apos;s program sent %1 whose result it chose itself; it was not run here.</source>
        <translation>Le programme de l&apos;adversaire a envoyé un résultat qu&apos;il a choisi lui-même (%1) ; il n&apos;a pas été exécuté ici.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program answered %1 after it was given up; it was not run here.</source>
        <translation>Le programme de l&apos;adversaire a répondu après l&apos;abandon (%1) ; sa réponse n&apos;a pas été exécutée ici.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program sent %1 that was not drawn with this program; it was not run here.</source>
        <translation>Le programme de l&apos;adversaire a envoyé un résultat qui n&apos;a pas été tiré avec ce programme (%1) ; il n&apos;a pas été exécuté ici.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program answered %1 with a contribution that does not match what it committed to: it did not happen.</source>
        <translation>Le programme de l&apos;adversaire a répondu avec une contribution qui ne correspond pas à son engagement (%1) : l&apos;action n&apos;a pas eu lieu.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for %1 that was not committed to; it was refused.</source>
        <translation>Le programme de l&apos;adversaire a demandé un tirage sur lequel personne ne s&apos;était engagé (%1) ; il a été refusé.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for a random action this program cannot make; it was refused.</source>
        <translation>Le programme de l&apos;adversaire a demandé une action au hasard que ce programme ne sait pas faire ; elle a été refusée.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for %1 with a contribution that does not match what it committed to; it was refused.</source>
        <translation>Le programme de l&apos;adversaire a fait une demande avec une contribution qui ne correspond pas à son engagement (%1) ; elle a été refusée.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program refused to draw %1: it did not happen.</source>
        <translation>Le programme de l&apos;adversaire a refusé le tirage (%1) : l&apos;action n&apos;a pas eu lieu.</translation>
    </message>
    <message>
        <source>Not sent over the modem link: the line has %1 characters, a frame holds at most %2.</source>
        <translation>Non envoyé par la liaison modem : la ligne fait %1 caractères, une trame en contient au plus %2.</translation>
    </message>
    <message>
        <source>The serial port failed: %1</source>
        <translation>Le port série a échoué : %1</translation>
    </message>
    <message>
        <source>Comm error %1 (%2 not logged)</source>
        <translation>Erreur de communication %1 (%2 non consignées)</translation>
    </message>
    <message>
        <source>Comm error %1</source>
        <translation>Erreur de communication %1</translation>
    </message>
    <message numerus="yes">
        <source>Discarded %n setup replies that no new game was waiting for.</source>
        <comment>Discarded %n setup reply that no new game was waiting for.</comment>
        <translation>
            <numerusform>%n réponse de préparation ignorée : aucune nouvelle partie ne l&apos;attendait.</numerusform>
            <numerusform>%n réponses de préparation ignorées : aucune nouvelle partie ne les attendait.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was heard from the opponent&apos;s program for %1 s; the connection is closed.</source>
        <translation>Rien n&apos;est arrivé du programme de l&apos;adversaire depuis %1 s ; la connexion est fermée.</translation>
    </message>
    <message>
        <source>%1 did not take your table.</source>
        <translation>%1 n&apos;a pas repris votre table.</translation>
    </message>
    <message>
        <source>%1 chose a new game; this one has ended.</source>
        <translation>%1 a choisi une nouvelle partie ; celle-ci est terminée.</translation>
    </message>
    <message>
        <source>You offered your table to %1.</source>
        <translation>Vous avez proposé votre table à %1.</translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is there.</source>
        <translation>%1 propose de continuer avec la table telle qu&apos;elle est de son côté.</translation>
    </message>
    <message>
        <source>The opponent&apos;s table could not be taken: %1.</source>
        <translation>La table de l&apos;adversaire n&apos;a pas pu être reprise : %1.</translation>
    </message>
    <message>
        <source>You took %1&apos;s table; both tables are the same again.</source>
        <translation>Vous avez repris la table de %1 ; les deux tables sont de nouveau identiques.</translation>
    </message>
    <message>
        <source>%1&apos;s table still differs from yours.</source>
        <translation>La table de %1 diffère toujours de la vôtre.</translation>
    </message>
    <message>
        <source>%1 took your table; both tables are the same again.</source>
        <translation>%1 a repris votre table ; les deux tables sont de nouveau identiques.</translation>
    </message>
    <message>
        <source>Shuffles and dice are shared: neither player can choose them.</source>
        <translation>Les mélanges et les dés sont partagés : aucun joueur ne peut les choisir.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program does not share chance: each side chooses its own shuffles.</source>
        <translation>Le programme de l&apos;adversaire ne partage pas le hasard : chaque côté choisit ses propres mélanges.</translation>
    </message>
    <message>
        <source>Not available: the opponent&apos;s program does not offer table actions.</source>
        <translation>Indisponible : le programme de l&apos;adversaire ne propose pas les actions de table.</translation>
    </message>
    <message>
        <source>This game has ended; start a new game with File &gt; New Game.</source>
        <translation>Cette partie est terminée ; commencez-en une nouvelle avec Fichier &gt; Nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 acted at the same moment and went first; your action came after it.</source>
        <translation>%1 a agi au même moment et a joué en premier ; votre action est venue après.</translation>
    </message>
    <message>
        <source>%1 acted at the same moment and went first; your action was then ignored: %2</source>
        <translation>%1 a agi au même moment et a joué en premier ; votre action a alors été ignorée : %2</translation>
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
        <translation>charge</translation>
    </message>
    <message>
        <source>loyalty</source>
        <translation>loyauté</translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>poison</source>
        <translation>poison</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>énergie</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>expérience</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No cards in the deck.</source>
        <translation>Aucune carte dans le deck.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Créatures</translation>
    </message>
    <message>
        <source>Instants</source>
        <translation>Éphémères</translation>
    </message>
    <message>
        <source>Interrupts</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Sorceries</source>
        <translation>Rituels</translation>
    </message>
    <message>
        <source>Enchantments</source>
        <translation>Enchantements</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Terrains</translation>
    </message>
    <message>
        <source>Other cards</source>
        <translation>Autres cartes</translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation>Cartes inconnues</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Artifact</source>
        <translation>Artefact</translation>
    </message>
    <message>
        <source>No colour</source>
        <translation>Incolore</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Coût %1</translation>
    </message>
    <message>
        <source>Main Deck</source>
        <translation>Deck principal</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This quote is never closed.</source>
        <translation>Ces guillemets ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>The quotes hold nothing to search for.</source>
        <translation>Les guillemets ne contiennent rien à chercher.</translation>
    </message>
    <message>
        <source>%1 needs something to look for right after it, such as %2.</source>
        <translation>%1 doit être suivi directement de quelque chose à chercher, comme %2.</translation>
    </message>
    <message>
        <source>There is no field %1. Use t:, o: or c:, or cmc, pow or tou with a comparison such as cmc&lt;=3.</source>
        <translation>Le champ %1 n&apos;existe pas. Utilisez t:, o: ou c:, ou cmc, pow ou tou avec une comparaison comme cmc&lt;=3.</translation>
    </message>
    <message>
        <source>%1 needs a number after it, such as %2.</source>
        <translation>%1 doit être suivi d&apos;un nombre, comme %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is no colour. Use white, blue, black, red, green, gold, land or artifact.</source>
        <translation>%1 n&apos;est pas une couleur. Utilisez white, blue, black, red, green, gold, land ou artifact.</translation>
    </message>
    <message>
        <source>&quot;or&quot; needs a search term on each side.</source>
        <translation>« or » demande un terme de recherche de chaque côté.</translation>
    </message>
    <message>
        <source>&quot;and&quot; needs a search term on each side.</source>
        <translation>« and » demande un terme de recherche de chaque côté.</translation>
    </message>
    <message>
        <source>&quot;-&quot; needs a search term right after it, such as -t:land.</source>
        <translation>« - » doit être suivi directement d&apos;un terme de recherche, comme -t:land.</translation>
    </message>
    <message>
        <source>This &quot;(&quot; is never closed.</source>
        <translation>Cette « ( » n&apos;est jamais fermée.</translation>
    </message>
    <message>
        <source>This &quot;)&quot; has no &quot;(&quot; before it.</source>
        <translation>Cette « ) » n&apos;a pas de « ( » avant elle.</translation>
    </message>
    <message>
        <source>The parentheses hold no search term.</source>
        <translation>Les parenthèses ne contiennent aucun terme de recherche.</translation>
    </message>
    <message>
        <source>The search is too long.</source>
        <translation>La recherche est trop longue.</translation>
    </message>
    <message>
        <source>Parentheses and &quot;-&quot; may lie at most %1 deep inside each other.</source>
        <translation>Les parenthèses et « - » peuvent s&apos;imbriquer sur %1 niveaux au plus.</translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>missing or invalid number</source>
        <translation>nombre manquant ou non valide</translation>
    </message>
    <message>
        <source>no such card</source>
        <translation>carte inexistante</translation>
    </message>
    <message>
        <source>no such player</source>
        <translation>joueur inexistant</translation>
    </message>
    <message>
        <source>no such location</source>
        <translation>emplacement inexistant</translation>
    </message>
    <message>
        <source>position outside the list</source>
        <translation>position hors de la liste</translation>
    </message>
    <message>
        <source>card not on the playing field</source>
        <translation>carte absente du champ de bataille</translation>
    </message>
    <message>
        <source>turn limit reached</source>
        <translation>limite de tours atteinte</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>nombre hors limites</translation>
    </message>
    <message>
        <source>missing or invalid name</source>
        <translation>nom manquant ou non valide</translation>
    </message>
    <message>
        <source>invalid power, toughness or text</source>
        <translation>force, endurance ou texte non valide</translation>
    </message>
    <message>
        <source>no such counter</source>
        <translation>marqueur inexistant</translation>
    </message>
    <message>
        <source>too many counters</source>
        <translation>trop de marqueurs</translation>
    </message>
    <message>
        <source>too many cards</source>
        <translation>trop de cartes</translation>
    </message>
    <message>
        <source>card not in the player&apos;s hand</source>
        <translation>carte absente de la main du joueur</translation>
    </message>
    <message>
        <source>card not face down</source>
        <translation>carte non face cachée</translation>
    </message>
    <message>
        <source>the deck is empty</source>
        <translation>le deck est vide</translation>
    </message>
    <message>
        <source>the hand is empty</source>
        <translation>la main est vide</translation>
    </message>
    <message>
        <source>card not among the top cards</source>
        <translation>carte absente des cartes du dessus</translation>
    </message>
    <message>
        <source>card named twice</source>
        <translation>carte nommée deux fois</translation>
    </message>
    <message>
        <source>invalid draw</source>
        <translation>pioche non valide</translation>
    </message>
    <message>
        <source>missing or invalid target</source>
        <translation>cible manquante ou non valide</translation>
    </message>
    <message>
        <source>no such arrow</source>
        <translation>flèche inexistante</translation>
    </message>
    <message>
        <source>arrow already drawn</source>
        <translation>flèche déjà tracée</translation>
    </message>
    <message>
        <source>too many arrows</source>
        <translation>trop de flèches</translation>
    </message>
    <message>
        <source>card not attached</source>
        <translation>carte non attachée</translation>
    </message>
    <message>
        <source>card already attached there</source>
        <translation>carte déjà attachée ici</translation>
    </message>
    <message>
        <source>the host is attached to a card</source>
        <translation>l&apos;hôte est attaché à une carte</translation>
    </message>
    <message>
        <source>cards are attached to the card</source>
        <translation>des cartes sont attachées à la carte</translation>
    </message>
    <message>
        <source>too many cards attached</source>
        <translation>trop de cartes attachées</translation>
    </message>
    <message>
        <source>turn phases not shown</source>
        <translation>phases du tour non affichées</translation>
    </message>
    <message>
        <source>invalid note</source>
        <translation>note non valide</translation>
    </message>
    <message>
        <source>Ignored command (%1): %2</source>
        <extracomment>%1 why, %2 the line.</extracomment>
        <translation>Commande ignorée (%1) : %2</translation>
    </message>
    <message>
        <source>%1 cannot draw a card: the deck is empty.</source>
        <translation>%1 ne peut pas piocher : le deck est vide.</translation>
    </message>
    <message>
        <source>%1 shuffles deck.</source>
        <translation>%1 mélange son deck.</translation>
    </message>
    <message>
        <source>Next turn.</source>
        <translation>Tour suivant.</translation>
    </message>
    <message>
        <source>%1 says: &apos;%2&apos;</source>
        <extracomment>%1 a player, %2 what they typed.</extracomment>
        <translation>%1 dit : « %2 »</translation>
    </message>
    <message>
        <source>Illegal command received.</source>
        <translation>Commande illégale reçue.</translation>
    </message>
</context>
<context>
    <name>IceAgent</name>
    <message>
        <source>No network address or port to use.</source>
        <translation>Aucune adresse réseau ni aucun port utilisable.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <translation>La connexion a été perdue.</translation>
    </message>
</context>
<context>
    <name>IceCode</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The text holds no code.</source>
        <translation>Le texte ne contient aucun code.</translation>
    </message>
    <message>
        <source>A line of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <translation>Une ligne du code est abîmée : un caractère a été modifié, ajouté ou omis. Collez à nouveau le code tel qu&apos;il a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 of the code are damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <comment>Line %1 of %2 of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</comment>
        <translation>
            <numerusform>La ligne %1 sur %2 du code est abîmée : un caractère a été modifié, ajouté ou omis. Collez à nouveau le code tel qu&apos;il a été envoyé.</numerusform>
            <numerusform>Les lignes %1 sur %2 du code sont abîmées : un caractère a été modifié, ajouté ou omis. Collez à nouveau le code tel qu&apos;il a été envoyé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of the code are damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <comment>Line %1 of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</comment>
        <translation>
            <numerusform>La ligne %1 du code est abîmée : un caractère a été modifié, ajouté ou omis. Collez à nouveau le code tel qu&apos;il a été envoyé.</numerusform>
            <numerusform>Les lignes %1 du code sont abîmées : un caractère a été modifié, ajouté ou omis. Collez à nouveau le code tel qu&apos;il a été envoyé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 of the code are missing. Paste every line of the code.</source>
        <comment>Line %1 of %2 of the code is missing. Paste every line of the code.</comment>
        <translation>
            <numerusform>La ligne %1 sur %2 du code manque. Collez toutes les lignes du code.</numerusform>
            <numerusform>Les lignes %1 sur %2 du code manquent. Collez toutes les lignes du code.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of the code are missing. Paste every line of the code.</source>
        <comment>Line %1 of the code is missing. Paste every line of the code.</comment>
        <translation>
            <numerusform>La ligne %1 du code manque. Collez toutes les lignes du code.</numerusform>
            <numerusform>Les lignes %1 du code manquent. Collez toutes les lignes du code.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text holds lines of more than one code. Paste one code only.</source>
        <translation>Le texte contient des lignes de plusieurs codes. Collez un seul code.</translation>
    </message>
    <message>
        <source>The lines of the code do not belong together: some come from another code. Paste one code whole.</source>
        <translation>Les lignes du code ne vont pas ensemble : certaines viennent d&apos;un autre code. Collez un code entier.</translation>
    </message>
    <message>
        <source>This code comes from a newer version of Tabrillo, which this one cannot read.</source>
        <translation>Ce code vient d&apos;une version plus récente de Tabrillo, que celle-ci ne sait pas lire.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>nowhere</source>
        <translation>nulle part</translation>
    </message>
    <message>
        <source>playing field</source>
        <translation>le champ de bataille</translation>
    </message>
    <message>
        <source>%1&apos;s deck</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>le deck de %1</translation>
    </message>
    <message>
        <source>%1&apos;s hand</source>
        <translation>la main de %1</translation>
    </message>
    <message>
        <source>%1&apos;s graveyard</source>
        <translation>le cimetière de %1</translation>
    </message>
    <message>
        <source>%1&apos;s exile</source>
        <translation>l&apos;exil de %1</translation>
    </message>
    <message>
        <source>%1&apos;s face-down exile</source>
        <translation>l&apos;exil face cachée de %1</translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation>une carte face cachée</translation>
    </message>
    <message>
        <source>A face-down card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation>Une carte face cachée</translation>
    </message>
    <message>
        <source>a card</source>
        <extracomment>A card no one has seen, put face down into exile.</extracomment>
        <translation>une carte</translation>
    </message>
    <message>
        <source>A card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation>Une carte</translation>
    </message>
    <message>
        <source>%1 removes the token %2 from the game.</source>
        <translation>%1 retire le jeton %2 de la partie.</translation>
    </message>
    <message>
        <source>%1 buries %2 from hand.</source>
        <translation>%1 met %2 de sa main au cimetière.</translation>
    </message>
    <message>
        <source>%1 inserts a card into library from hand.</source>
        <translation>%1 remet une carte de sa main dans la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and buries it.</source>
        <translation>%1 prend %2 dans la bibliothèque et la met au cimetière.</translation>
    </message>
    <message>
        <source>%1 draws a card.</source>
        <translation>%1 pioche une carte.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from graveyard.</source>
        <translation>%1 renvoie %2 du cimetière dans sa main.</translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from graveyard.</source>
        <translation>%1 remet %2 du cimetière dans la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand.</source>
        <translation>%1 renvoie %2 dans sa main.</translation>
    </message>
    <message>
        <source>%1 buries %2.</source>
        <translation>%1 met %2 au cimetière.</translation>
    </message>
    <message>
        <source>%1 returns %2 to library.</source>
        <translation>%1 remet %2 dans la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 joue %2.</translation>
    </message>
    <message>
        <source>%1 plays %2 from graveyard.</source>
        <translation>%1 joue %2 depuis le cimetière.</translation>
    </message>
    <message>
        <source>%1 plays %2 from library.</source>
        <translation>%1 joue %2 depuis la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 exiles %2.</source>
        <translation>%1 exile %2.</translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and exiles it.</source>
        <translation>%1 prend %2 dans la bibliothèque et l&apos;exile.</translation>
    </message>
    <message>
        <source>%1 exiles %2 from hand.</source>
        <translation>%1 exile %2 depuis sa main.</translation>
    </message>
    <message>
        <source>%1 exiles %2 from graveyard.</source>
        <translation>%1 exile %2 depuis le cimetière.</translation>
    </message>
    <message>
        <source>%1 turns %2 face up in exile.</source>
        <translation>%1 retourne %2 face visible en exil.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down.</source>
        <translation>%1 exile %2 face cachée.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from library.</source>
        <translation>%1 exile %2 face cachée depuis la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from hand.</source>
        <translation>%1 exile %2 face cachée depuis sa main.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from graveyard.</source>
        <translation>%1 exile %2 face cachée depuis le cimetière.</translation>
    </message>
    <message>
        <source>%1 turns %2 face down in exile.</source>
        <translation>%1 retourne %2 face cachée en exil.</translation>
    </message>
    <message>
        <source>%1 plays %2 from exile.</source>
        <translation>%1 joue %2 depuis l&apos;exil.</translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from exile.</source>
        <translation>%1 remet %2 de l&apos;exil dans la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from exile.</source>
        <translation>%1 renvoie %2 de l&apos;exil dans sa main.</translation>
    </message>
    <message>
        <source>%1 buries %2 from exile.</source>
        <translation>%1 met %2 de l&apos;exil au cimetière.</translation>
    </message>
    <message>
        <source>%1 moved to %2 from %3.</source>
        <extracomment>%1 a card, %2 the place it went to, %3 the place it came from.</extracomment>
        <translation>%1 a été déplacée vers %2 depuis %3.</translation>
    </message>
    <message>
        <source>%1 moved on the playing field.</source>
        <extracomment>%1 a card.</extracomment>
        <translation>%1 a été déplacée sur le champ de bataille.</translation>
    </message>
    <message>
        <source>%1 moved within %2.</source>
        <extracomment>%1 a card, %2 a place.</extracomment>
        <translation>%1 a été déplacée dans %2.</translation>
    </message>
    <message>
        <source>Taps %1</source>
        <extracomment>%1 a card.</extracomment>
        <translation>Engage %1</translation>
    </message>
    <message>
        <source>Untaps %1</source>
        <translation>Dégage %1</translation>
    </message>
    <message>
        <source>%1&apos;s controller is now %2</source>
        <extracomment>%1 a card, %2 a player.</extracomment>
        <translation>%2 contrôle maintenant %1</translation>
    </message>
    <message>
        <source>%1 life is now %2 (%3).</source>
        <extracomment>%1 a player, %2 the new life total, %3 the change (-3, 2).</extracomment>
        <translation>%1 a maintenant %2 points de vie (%3).</translation>
    </message>
    <message>
        <source>%1 counters on %2 from %3 to %4.</source>
        <extracomment>%1 a counter&apos;s name, %2 a card or player, %3 and %4 the counts before and after.</extracomment>
        <translation>Marqueurs %1 sur %2 : de %3 à %4.</translation>
    </message>
    <message>
        <source>the arrow from %1 to %2.</source>
        <extracomment>%1 and %2 the card and the card or player an arrow joins.</extracomment>
        <translation>la flèche de %1 vers %2.</translation>
    </message>
    <message>
        <source>removing the arrow from %1 to %2.</source>
        <translation>le retrait de la flèche de %1 vers %2.</translation>
    </message>
    <message>
        <source>removing %1 arrows.</source>
        <extracomment>%1 a count of two or more.</extracomment>
        <translation>le retrait de %1 flèches.</translation>
    </message>
    <message>
        <source>showing the turn phases.</source>
        <translation>l&apos;affichage des phases du tour.</translation>
    </message>
    <message>
        <source>hiding the turn phases.</source>
        <translation>le masquage des phases du tour.</translation>
    </message>
    <message>
        <source>clearing the phase.</source>
        <translation>l&apos;effacement de la phase.</translation>
    </message>
    <message>
        <source>the phase set to %1.</source>
        <extracomment>%1 a phase&apos;s name.</extracomment>
        <translation>le passage à la phase %1.</translation>
    </message>
    <message>
        <source>%1 attached to %2.</source>
        <extracomment>%1 a card, %2 the card it is attached to.</extracomment>
        <translation>l&apos;attachement de %1 à %2.</translation>
    </message>
    <message>
        <source>%1 detached from %2.</source>
        <translation>le détachement de %1 de %2.</translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark on %1.</source>
        <translation>la marque « ne se dégage pas » sur %1.</translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark taken off %1.</source>
        <translation>le retrait de la marque « ne se dégage pas » de %1.</translation>
    </message>
    <message>
        <source>the note on %1.</source>
        <translation>la note sur %1.</translation>
    </message>
    <message>
        <source>the note taken off %1.</source>
        <translation>le retrait de la note de %1.</translation>
    </message>
    <message>
        <source>%1 plays a random card.</source>
        <translation>%1 joue une carte au hasard.</translation>
    </message>
    <message>
        <source>%1 takes back: %2</source>
        <extracomment>%1 a player, %2 what they did, told in one of the sentences here.</extracomment>
        <translation>%1 annule : %2</translation>
    </message>
</context>
<context>
    <name>Phases</name>
    <message>
        <source>untap</source>
        <translation>dégagement</translation>
    </message>
    <message>
        <source>upkeep</source>
        <translation>entretien</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>pioche</translation>
    </message>
    <message>
        <source>main</source>
        <translation>principale</translation>
    </message>
    <message>
        <source>combat</source>
        <translation>combat</translation>
    </message>
    <message>
        <source>second main</source>
        <translation>seconde principale</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
</context>
<context>
    <name>PortMap</name>
    <message>
        <source>Asking the router to open port %1...</source>
        <translation>Demande au routeur d&apos;ouvrir le port %1...</translation>
    </message>
    <message>
        <source>The router opened port %1 at %2.</source>
        <translation>Le routeur a ouvert le port %1 sur %2.</translation>
    </message>
    <message>
        <source>The router did not open the port: it stopped answering.</source>
        <translation>Le routeur n&apos;a pas ouvert le port : il ne répond plus.</translation>
    </message>
    <message>
        <source>The router did not open the port: no router answered (UPnP and NAT-PMP may be turned off in it).</source>
        <translation>Le routeur n&apos;a pas ouvert le port : aucun routeur n&apos;a répondu (UPnP et NAT-PMP y sont peut-être désactivés).</translation>
    </message>
    <message>
        <source>The router did not open the port: it has no public internet address of its own (it is behind another router or the provider&apos;s shared address).</source>
        <translation>Le routeur n&apos;a pas ouvert le port : il n&apos;a pas d&apos;adresse internet publique à lui (il est derrière un autre routeur ou derrière l&apos;adresse partagée du fournisseur d&apos;accès).</translation>
    </message>
    <message>
        <source>The router did not open the port: port %1 is already forwarded to another computer; choose another port.</source>
        <translation>Le routeur n&apos;a pas ouvert le port : le port %1 est déjà redirigé vers un autre ordinateur ; choisissez un autre port.</translation>
    </message>
    <message>
        <source>The router did not open the port: it refused.</source>
        <translation>Le routeur n&apos;a pas ouvert le port : il a refusé.</translation>
    </message>
    <message>
        <source>The router did not open the port: it refused (%2).</source>
        <translation>Le routeur n&apos;a pas ouvert le port : il a refusé (%2).</translation>
    </message>
    <message>
        <source>The router did not open the port: it answered with an error.</source>
        <translation>Le routeur n&apos;a pas ouvert le port : il a répondu par une erreur.</translation>
    </message>
    <message>
        <source>The router did not open the port: it answered with an error (%2).</source>
        <translation>Le routeur n&apos;a pas ouvert le port : il a répondu par une erreur (%2).</translation>
    </message>
</context>
<context>
    <name>Reach</name>
    <message>
        <source>%1 port %2</source>
        <extracomment>%1 an address, %2 a port number.</extracomment>
        <translation>%1 port %2</translation>
    </message>
    <message>
        <source>%1 port %2 (through the router)</source>
        <translation>%1 port %2 (par le routeur)</translation>
    </message>
    <message>
        <source>%1 port %2 (the router lets calls in)</source>
        <translation>%1 port %2 (le routeur laisse passer les appels)</translation>
    </message>
    <message>
        <source>%1 port %2 (only if your router lets calls in)</source>
        <translation>%1 port %2 (seulement si votre routeur laisse passer les appels)</translation>
    </message>
    <message>
        <source>%1 port %2 (home network only)</source>
        <translation>%1 port %2 (réseau local seulement)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>No game in progress</source>
        <translation>Aucune partie en cours</translation>
    </message>
    <message>
        <source>Turn %1 (Your turn)</source>
        <translation>Tour %1 (votre tour)</translation>
    </message>
    <message>
        <source>Turn %1 (Opponent&apos;s turn)</source>
        <translation>Tour %1 (tour de l&apos;adversaire)</translation>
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
            <numerusform>%1:%2 PV, %n carte</numerusform>
            <numerusform>%1:%2 PV, %n cartes</numerusform>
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
        <translation>Marqueurs %2 de %1 : maintenant %3 (%4).</translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n %2 counters on %3 (now %4).</source>
        <comment>%1 puts %n %2 counter on %3 (now %4).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 a card, %4 the count now.</extracomment>
        <translation>
            <numerusform>%1 place %n marqueur %2 sur %3 (maintenant %4).</numerusform>
            <numerusform>%1 place %n marqueurs %2 sur %3 (maintenant %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n %2 counters from %3 (now %4).</source>
        <comment>%1 removes %n %2 counter from %3 (now %4).</comment>
        <translation>
            <numerusform>%1 retire %n marqueur %2 de %3 (maintenant %4).</numerusform>
            <numerusform>%1 retire %n marqueurs %2 de %3 (maintenant %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gets %n %2 counters (now %3).</source>
        <comment>%1 gets %n %2 counter (now %3).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 the count now.</extracomment>
        <translation>
            <numerusform>%1 reçoit %n marqueur %2 (maintenant %3).</numerusform>
            <numerusform>%1 reçoit %n marqueurs %2 (maintenant %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %n %2 counters (now %3).</source>
        <comment>%1 loses %n %2 counter (now %3).</comment>
        <translation>
            <numerusform>%1 perd %n marqueur %2 (maintenant %3).</numerusform>
            <numerusform>%1 perd %n marqueurs %2 (maintenant %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 creates the token %2.</source>
        <translation>%1 crée le jeton %2.</translation>
    </message>
    <message>
        <source>%1 creates the token %2 (%3).</source>
        <extracomment>%3 its power and toughness, as 2/2.</extracomment>
        <translation>%1 crée le jeton %2 (%3).</translation>
    </message>
    <message>
        <source>%1 plays a card face down.</source>
        <translation>%1 joue une carte face cachée.</translation>
    </message>
    <message>
        <source>%1 turns %2 face up.</source>
        <translation>%1 retourne %2 face visible.</translation>
    </message>
    <message numerus="yes">
        <source>%1 looks at the top %n cards of the deck.</source>
        <comment>%1 looks at the top card of the deck.</comment>
        <translation>
            <numerusform>%1 regarde la carte du dessus du deck.</numerusform>
            <numerusform>%1 regarde les %n cartes du dessus du deck.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on top of the deck and %2 on the bottom.</source>
        <comment>%1 puts %n card on top of the deck and %2 on the bottom.</comment>
        <extracomment>%n cards go on top, %2 on the bottom.</extracomment>
        <translation>
            <numerusform>%1 remet %n carte sur le dessus du deck et %2 en dessous.</numerusform>
            <numerusform>%1 remet %n cartes sur le dessus du deck et %2 en dessous.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards back on top of the deck.</source>
        <comment>%1 puts %n card back on top of the deck.</comment>
        <translation>
            <numerusform>%1 remet %n carte sur le dessus du deck.</numerusform>
            <numerusform>%1 remet %n cartes sur le dessus du deck.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on the bottom of the deck.</source>
        <comment>%1 puts %n card on the bottom of the deck.</comment>
        <translation>
            <numerusform>%1 met %n carte sous le deck.</numerusform>
            <numerusform>%1 met %n cartes sous le deck.</numerusform>
        </translation>
    </message>
    <message>
        <source>a card</source>
        <translation>une carte</translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of the deck.</source>
        <extracomment>%1 a player, %2 a card.</extracomment>
        <translation>%1 met %2 sous le deck.</translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of %3&apos;s deck.</source>
        <extracomment>%1 a player, %2 a card, %3 the player whose deck it is.</extracomment>
        <translation>%1 met %2 sous le deck de %3.</translation>
    </message>
    <message>
        <source>%1 takes a mulligan and draws no cards.</source>
        <translation>%1 fait un mulligan et ne pioche aucune carte.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes a mulligan and draws %n cards.</source>
        <comment>%1 takes a mulligan and draws %n card.</comment>
        <translation>
            <numerusform>%1 fait un mulligan et pioche %n carte.</numerusform>
            <numerusform>%1 fait un mulligan et pioche %n cartes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation>%1 révèle une main vide.</translation>
    </message>
    <message numerus="yes">
        <source>%1 reveals the hand: %2 and %n more.</source>
        <comment>%1 reveals the hand: %2 and %n more.</comment>
        <extracomment>%2 the names of the first cards, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 révèle sa main : %2 et %n autre.</numerusform>
            <numerusform>%1 révèle sa main : %2 et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals the hand: %2.</source>
        <extracomment>%2 the names of the cards.</extracomment>
        <translation>%1 révèle sa main : %2.</translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand: %2.</source>
        <translation>%1 révèle une carte au hasard de sa main : %2.</translation>
    </message>
    <message>
        <source>%1 reveals %2.</source>
        <translation>%1 révèle %2.</translation>
    </message>
    <message>
        <source>%1 reveals a face-down card: %2.</source>
        <translation>%1 révèle une carte face cachée : %2.</translation>
    </message>
    <message>
        <source>%1 rolls an %2-sided die: %3.</source>
        <extracomment>%1 a player, %2 the die&apos;s sides, %3 what it shows.</extracomment>
        <translation>%1 lance un dé à %2 faces : %3.</translation>
    </message>
    <message>
        <source>%1 rolls a %2-sided die: %3.</source>
        <translation>%1 lance un dé à %2 faces : %3.</translation>
    </message>
    <message>
        <source>%1 flips a coin: heads.</source>
        <translation>%1 lance une pièce : face.</translation>
    </message>
    <message>
        <source>%1 flips a coin: tails.</source>
        <translation>%1 lance une pièce : pile.</translation>
    </message>
    <message>
        <source>%1 points %2 at %3</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow points at.</extracomment>
        <translation>%1 pointe %2 vers %3</translation>
    </message>
    <message>
        <source>%1 removes the arrow from %2 to %3.</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow pointed at.</extracomment>
        <translation>%1 retire la flèche de %2 vers %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n arrows.</source>
        <comment>%1 removes %n arrow.</comment>
        <translation>
            <numerusform>%1 retire %n flèche.</numerusform>
            <numerusform>%1 retire %n flèches.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 attaches %2 to %3</source>
        <extracomment>%1 a player, %2 the card attached, %3 the card it is attached to.</extracomment>
        <translation>%1 attache %2 à %3</translation>
    </message>
    <message>
        <source>%1 detaches %2 from %3.</source>
        <translation>%1 détache %2 de %3.</translation>
    </message>
    <message>
        <source>%1 shows the turn phases.</source>
        <translation>%1 affiche les phases du tour.</translation>
    </message>
    <message>
        <source>%1 hides the turn phases.</source>
        <translation>%1 masque les phases du tour.</translation>
    </message>
    <message>
        <source>%1 clears the phase.</source>
        <translation>%1 efface la phase.</translation>
    </message>
    <message>
        <source>%1 sets the phase to %2.</source>
        <extracomment>%1 a player, %2 a phase&apos;s name: &quot;untap&quot;, &quot;combat&quot;, ...</extracomment>
        <translation>%1 passe à la phase %2.</translation>
    </message>
    <message>
        <source>%1 marks %2: doesn&apos;t untap.</source>
        <translation>%1 marque %2 : ne se dégage pas.</translation>
    </message>
    <message>
        <source>%1 takes the doesn&apos;t untap mark off %2.</source>
        <translation>%1 retire la marque « ne se dégage pas » de %2.</translation>
    </message>
    <message>
        <source>%1 clears the note on %2.</source>
        <translation>%1 efface la note de %2.</translation>
    </message>
    <message>
        <source>%1 writes a note on %2: &apos;%3&apos;</source>
        <extracomment>%1 a player, %2 a card, %3 the note as the player wrote it.</extracomment>
        <translation>%1 écrit une note sur %2 : « %3 »</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>There is nothing of yours to undo in this turn.</source>
        <translation>Vous n&apos;avez rien à annuler dans ce tour.</translation>
    </message>
    <message>
        <source>A shuffle cannot be undone.</source>
        <translation>Un mélange ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>That action can no longer be undone: the table has changed since.</source>
        <translation>Cette action ne peut plus être annulée : la table a changé depuis.</translation>
    </message>
    <message>
        <source>The action could not be undone.</source>
        <translation>L&apos;action n&apos;a pas pu être annulée.</translation>
    </message>
    <message>
        <source>Making a token cannot be undone.</source>
        <translation>La création d&apos;un jeton ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>Playing a card face down cannot be undone.</source>
        <translation>Jouer une carte face cachée ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Turning a card face up cannot be undone.</source>
        <translation>Retourner une carte face visible ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Putting a card at the bottom of the deck cannot be undone.</source>
        <translation>Mettre une carte sous le deck ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Putting the deck&apos;s top cards in order cannot be undone.</source>
        <translation>Ranger les cartes du dessus du deck ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>A mulligan cannot be undone.</source>
        <translation>Un mulligan ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Playing a random card cannot be undone.</source>
        <translation>Jouer une carte au hasard ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>A face-down card that left the field cannot be brought back face down.</source>
        <translation>Une carte face cachée qui a quitté le champ de bataille ne peut pas y revenir face cachée.</translation>
    </message>
    <message>
        <source>A token that left the field is gone and cannot be brought back.</source>
        <translation>Un jeton qui a quitté le champ de bataille a disparu et ne peut pas revenir.</translation>
    </message>
    <message>
        <source>A card that left the field has lost its counters and cannot be brought back with them.</source>
        <translation>Une carte qui a quitté le champ de bataille a perdu ses marqueurs et ne peut pas revenir avec eux.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone.</source>
        <translation>« %1 » ne peut pas être annulé.</translation>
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
        <translation>Utilisation : tabctl [--name NOMBUS | --pid PID] COMMANDE [ARGUMENTS]
Lit et pilote un programme Tabrillo en cours par le bus de session D-Bus.

  list                     les programmes en cours (* marque celui joint par défaut)
  table [--json]           joueurs, vie, tour, la phase du tour et les flèches, et les cartes
                           de chaque emplacement (un exil dès qu&apos;il en contient une)
  exec LINE...             exécute une ligne de commande comme le ferait le joueur local ; un
                           texte avec des sauts de ligne s&apos;exécute comme une ligne chacun
  exec -                   exécute dans l&apos;ordre les lignes de commande lues sur l&apos;entrée standard
  card CID                 le nom de la carte CID
  log                      le journal de la partie
  state                    l&apos;état de la connexion et de la partie
  listen PORT              attend un appel internet sur PORT (0 : n&apos;importe quel port libre)
  call HOST PORT           appelle HOST sur PORT ; HOST peut être une invitation collée entière
  reply TEXT               pendant l&apos;attente : le code de réponse renvoyé par l&apos;appelant
  modem PORT               ouvre le port modem 1-4
  modem-connected          les modems sont connectés
  solitaire NAME DECKFILE  commence une partie en solitaire
  headtohead NAME DECKFILE commence une partie face à face par la connexion
  cancel                   met fin à un appel ou une attente en cours
  disconnect               met fin à la connexion
  undo                     annule votre dernière action de ce tour, comme Partie &gt; Annuler

  --name NOMBUS            parle au programme de ce nom de bus
  --pid PID                parle au programme de ce numéro de processus
  -h, --help               affiche ce texte
  --version                affiche la version

Un DECKFILE relatif est pris dans le dossier où tabctl s&apos;exécute.
Sans --name ni --pid, tabctl parle à org.tabrillo.Tabrillo.

Code de retour : 0 en cas de succès ; 1 quand aucun programme ne répond ou qu&apos;un appel échoue
(dont un fichier de deck illisible) ; 2 quand la ligne de commande est erronée (dit avant de
joindre le bus).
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
        <translation>Utilisation : tabrillo-carddb build SOURCE.txt SORTIE.dat
               tabrillo-carddb import-json CARTES.json SORTIE.dat
               tabrillo-carddb import-cockatrice [--replace] CARTES.xml SORTIE.dat
               tabrillo-carddb dump BASE.dat
Construit des fichiers de base de cartes et montre ce qu&apos;ils contiennent.

  build              compile un texte source de cartes en base de cartes
  import-json        convertit une liste de cartes JSON en base de cartes
  import-cockatrice  convertit une base de cartes cards.xml (version 3 ou 4) ; chaque carte
                     qui ne peut pas être enregistrée est indiquée avec sa ligne et la raison
    --replace        écrase SORTIE.dat s&apos;il existe (jamais la base de cartes fournie avec le
                     programme)
  dump               affiche une base de cartes sous forme de texte source de cartes
  -h, --help         affiche ce texte
  --version          affiche la version

Code de retour : 0 en cas de succès, 1 quand un fichier ne peut pas être lu ou écrit, 2 quand
la ligne de commande est incorrecte.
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
        <translation>Utilisation : tabrillo-replay --record FICHIER [--db CARDINFO.DAT] [--dump]
               tabrillo-replay --verify FICHIER
               tabrillo-replay --player1 NOM FICHIERDECK [--player2 NOM FICHIERDECK]
                               [--local-pid 1|2] [--db CARDINFO.DAT] [--dump]

Avec --record, met la table en place comme la partie enregistrée a commencé et exécute chaque
ligne de l&apos;enregistrement FICHIER (un fichier .tabrec, comme Tabrillo en écrit un par partie).
Sinon, met en place une table comme une partie en cours au tour 1 avec les decks chargés
(celui du joueur 1 d&apos;abord) et exécute les lignes de commande lues sur l&apos;entrée standard.
Dans les deux cas, le journal de la partie va sur la sortie standard, chaque ligne sous la
forme &quot;@ &quot; + texte + CR LF.

  --record FICHIER         l&apos;enregistrement à rejouer ; un enregistrement abîmé ou coupé est
                           rejoué jusqu&apos;à sa dernière ligne complète, la sortie d&apos;erreur dit
                           où il s&apos;est arrêté et le code de retour est 1
  --verify FICHIER         vérifie chaque résultat aléatoire de l&apos;enregistrement FICHIER :
                           chacun doit découler des contributions sur lesquelles les deux
                           programmes se sont engagés avant que l&apos;une soit révélée ; nomme
                           le premier qui n&apos;en découle pas
  --player1 NOM FICHIERDECK
                           le nom et le fichier de deck (.dec) du joueur 1
  --player2 NOM FICHIERDECK
                           ceux du joueur 2 ; sans cette option, la partie est en solitaire
  --local-pid N            le joueur à cette table, 1 (par défaut) ou 2
  --db FICHIER             base de cartes ; sans elle, un enregistrement est rejoué avec le
                           cardinfo.dat à côté de ce programme, et l&apos;entrée standard avec
                           uniquement des cartes inconnues
  --dump                   après la dernière ligne, affiche la table en une ligne de JSON,
                           comme la donne Dump de l&apos;interface d&apos;automatisation (les joueurs
                           et leurs marqueurs ; chaque carte avec sa place, ses indications
                           engagée et face cachée, ses données de jeton et ses marqueurs ;
                           les cartes face cachée sans nom)
  -h, --help               affiche ce texte
  --version                affiche la version

Code de retour : 0 quand chaque ligne a été exécutée (avec --verify : quand la partie a
partagé le hasard et que chaque résultat aléatoire en découle) ; 1 quand un fichier ne peut
pas être utilisé, qu&apos;un enregistrement s&apos;arrête avant sa fin ou (--verify) qu&apos;un résultat
aléatoire n&apos;en découle pas ou n&apos;a pas été partagé ; 2 quand la ligne de commande est
incorrecte.
</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaContext</name>
    <message>
        <source>You are not the card&apos;s controller. You may not manipulate it.</source>
        <translation>Vous ne contrôlez pas cette carte. Vous ne pouvez pas la manipuler.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaFieldAccessible</name>
    <message>
        <source>a face-down card</source>
        <translation>une carte face cachée</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>controlled by %1</source>
        <translation>contrôlée par %1</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>en %1, %2</translation>
    </message>
    <message>
        <source>counters: </source>
        <translation>marqueurs : </translation>
    </message>
    <message>
        <source>doesn&apos;t untap</source>
        <translation>ne se dégage pas</translation>
    </message>
    <message>
        <source>attached to %1</source>
        <translation>attachée à %1</translation>
    </message>
    <message>
        <source>carries %1</source>
        <translation>porte %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 points it at %2</source>
        <translation>%1 la pointe vers %2</translation>
    </message>
    <message>
        <source>%1 points %2 at it</source>
        <translation>%1 pointe %2 vers elle</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>note : </translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Counters: </source>
        <translation>Marqueurs : </translation>
    </message>
    <message>
        <source>Tapped</source>
        <translation>Engagée</translation>
    </message>
    <message>
        <source>Doesn&apos;t untap</source>
        <translation>Ne se dégage pas</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note : </translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaMenus</name>
    <message>
        <source>Player &amp;Counters...</source>
        <translation>&amp;Marqueurs du joueur...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation>Enregistrer le &amp;journal sous...</translation>
    </message>
    <message>
        <source>Open Game &amp;Record...</source>
        <translation>Ouvrir un &amp;enregistrement de partie...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Draw Card</source>
        <translation>&amp;Piocher une carte</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>Tour &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Untap Your Permanents</source>
        <translation>&amp;Dégager vos permanents</translation>
    </message>
    <message>
        <source>Set &amp;Life...</source>
        <translation>Définir les points de &amp;vie...</translation>
    </message>
    <message>
        <source>Play &amp;Random Card</source>
        <translation>Jouer une carte au &amp;hasard</translation>
    </message>
    <message>
        <source>Shuffle Dec&amp;k</source>
        <translation>Mélanger le dec&amp;k</translation>
    </message>
    <message>
        <source>Send &amp;Message...</source>
        <translation>Envoyer un messa&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Interrupt</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>Und&amp;o</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Create &amp;Token...</source>
        <translation>Créer un &amp;jeton...</translation>
    </message>
    <message>
        <source>&amp;Player Counters...</source>
        <translation>Marqueurs du j&amp;oueur...</translation>
    </message>
    <message>
        <source>Look at Top &amp;Cards...</source>
        <translation>Regarder les &amp;cartes du dessus...</translation>
    </message>
    <message>
        <source>Re&amp;veal Hand</source>
        <translation>&amp;Révéler la main</translation>
    </message>
    <message>
        <source>Reveal R&amp;andom Card</source>
        <translation>Révé&amp;ler une carte au hasard</translation>
    </message>
    <message>
        <source>Mulli&amp;gan</source>
        <translation>&amp;Mulligan</translation>
    </message>
    <message>
        <source>Roll Di&amp;e...</source>
        <translation>La&amp;ncer un dé...</translation>
    </message>
    <message>
        <source>&amp;Flip Coin</source>
        <translation>Lancer une pièc&amp;e</translation>
    </message>
    <message>
        <source>E&amp;xile Top Card of Deck</source>
        <translation>E&amp;xiler la carte du dessus du deck</translation>
    </message>
    <message>
        <source>Exile Top Card Face Do&amp;wn</source>
        <translation>Exiler la carte du dessus &amp;face cachée</translation>
    </message>
    <message>
        <source>Remove Arrow&amp;s</source>
        <translation>Re&amp;tirer les flèches</translation>
    </message>
    <message>
        <source>Turn P&amp;hases</source>
        <translation>Phases d&amp;u tour</translation>
    </message>
    <message>
        <source>&amp;Show Turn Phases</source>
        <translation>&amp;Afficher les phases du tour</translation>
    </message>
    <message>
        <source>&amp;Next Phase</source>
        <translation>Phase &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous Phase</source>
        <translation>Phase &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Connection Manager...</source>
        <translation>Gestionnaire de &amp;connexions...</translation>
    </message>
    <message>
        <source>&amp;Deck Editor...</source>
        <translation>Éditeur de &amp;deck...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;Starting a Game...</source>
        <translation>&amp;Commencer une partie...</translation>
    </message>
    <message>
        <source>&amp;Playing the Game...</source>
        <translation>&amp;Jouer la partie...</translation>
    </message>
    <message>
        <source>&amp;About Tabrillo...</source>
        <translation>À &amp;propos de Tabrillo...</translation>
    </message>
    <message>
        <source>Tabrillo version 0.08</source>
        <translation>Tabrillo version 0.08</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tap</source>
        <translation>&amp;Engager</translation>
    </message>
    <message>
        <source>&amp;Switch controller</source>
        <translation>Chan&amp;ger de contrôleur</translation>
    </message>
    <message>
        <source>&amp;Bury</source>
        <translation>Au cime&amp;tière</translation>
    </message>
    <message>
        <source>Return to &amp;Hand</source>
        <translation>Dans la &amp;main</translation>
    </message>
    <message>
        <source>Return to Top Of &amp;Deck</source>
        <translation>&amp;Sur le dessus du deck</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>&amp;Voir la carte...</translation>
    </message>
    <message>
        <source>Switch &amp;Card Size</source>
        <translation>Changer la ta&amp;ille de la carte</translation>
    </message>
    <message>
        <source>Turn &amp;Face Up</source>
        <translation>Retourner face visi&amp;ble</translation>
    </message>
    <message>
        <source>&amp;Peek at Card...</source>
        <translation>&amp;Regarder la carte...</translation>
    </message>
    <message>
        <source>&amp;Reveal to Opponent</source>
        <translation>Révéler à &amp;l&apos;adversaire</translation>
    </message>
    <message>
        <source>Return to Botto&amp;m Of Deck</source>
        <translation>Sous le dec&amp;k</translation>
    </message>
    <message>
        <source>Exi&amp;le Face Down</source>
        <translation>Exiler face cac&amp;hée</translation>
    </message>
    <message>
        <source>Po&amp;int at...</source>
        <translation>P&amp;ointer vers...</translation>
    </message>
    <message>
        <source>Point at Pla&amp;yer</source>
        <translation>Pointer vers un &amp;joueur</translation>
    </message>
    <message>
        <source>Remove Arro&amp;ws</source>
        <translation>Retirer les &amp;flèches</translation>
    </message>
    <message>
        <source>&amp;Attach to...</source>
        <translation>&amp;Attacher à...</translation>
    </message>
    <message>
        <source>Mar&amp;k as Doesn&apos;t Untap</source>
        <translation>Marquer « ne se dégage &amp;pas »</translation>
    </message>
    <message>
        <source>&amp;Note...</source>
        <translation>&amp;Note...</translation>
    </message>
    <message>
        <source>&amp;Add Counter...</source>
        <translation>&amp;Ajouter un marqueur...</translation>
    </message>
    <message>
        <source>&amp;Remove Counter...</source>
        <translation>&amp;Retirer un marqueur...</translation>
    </message>
    <message>
        <source>&amp;Set Counter...</source>
        <translation>&amp;Fixer les marqueurs...</translation>
    </message>
    <message>
        <source>Play &amp;Face Down</source>
        <translation>Jouer &amp;face cachée</translation>
    </message>
    <message>
        <source>Exile Face Do&amp;wn</source>
        <translation>Exiler face &amp;cachée</translation>
    </message>
    <message>
        <source>Turn Face &amp;Up in Exile</source>
        <translation>&amp;Retourner face visible en exil</translation>
    </message>
    <message>
        <source>Turn Face Do&amp;wn in Exile</source>
        <translation>Retourner face &amp;cachée en exil</translation>
    </message>
    <message>
        <source>&amp;Untap</source>
        <translation>&amp;Dégager</translation>
    </message>
    <message>
        <source>Player &amp;%1: %2</source>
        <translation>Joueur &amp;%1 : %2</translation>
    </message>
    <message>
        <source>Add a %1 Counter (now %2)</source>
        <translation>Ajouter un marqueur %1 (maintenant %2)</translation>
    </message>
    <message>
        <source>Remove a %1 Counter</source>
        <translation>Retirer un marqueur %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xile</source>
        <translation>E&amp;xiler</translation>
    </message>
    <message>
        <source>D&amp;etach</source>
        <translation>Déta&amp;cher</translation>
    </message>
    <message>
        <source>C&amp;ounters</source>
        <translation>Marq&amp;ueurs</translation>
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
        <translation>, sans coût</translation>
    </message>
    <message>
        <source>, cost </source>
        <translation>, coût </translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>Your graveyard</source>
        <translation>Votre cimetière</translation>
    </message>
    <message>
        <source>Opponent&apos;s graveyard</source>
        <translation>Cimetière de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Your exile</source>
        <translation>Votre exil</translation>
    </message>
    <message>
        <source>Your face-down exile</source>
        <translation>Votre exil face cachée</translation>
    </message>
    <message>
        <source>Opponent&apos;s exile</source>
        <translation>Exil de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Opponent&apos;s face-down exile</source>
        <translation>Exil face cachée de l&apos;adversaire</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardMarks</name>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardPainter</name>
    <message>
        <source>Tapped</source>
        <translation>Engagée</translation>
    </message>
    <message>
        <source>The card border picture %1 was not found.</source>
        <translation>L&apos;image de cadre de carte %1 est introuvable.</translation>
    </message>
    <message>
        <source>The card border picture %1 cannot be read: %2.</source>
        <translation>L&apos;image de cadre de carte %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The card border picture %1 is %2 x %3 pixels; it must be at least %4 x %5.</source>
        <translation>L&apos;image de cadre de carte %1 fait %2 x %3 pixels ; elle doit faire au moins %4 x %5.</translation>
    </message>
</context>
<context>
    <name>tabrillo::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Speak LANG (de, en, es, fr), whatever the system and the settings say.</source>
        <translation>Parle la LANGUE donnée (de, en, es, fr), quoi que disent le système et les paramètres.</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Extensions to offer: all, none, names, -name.</source>
        <translation>Extensions à proposer : all, none, noms, -nom.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Offer none: talk as a plain program.</source>
        <translation>N&apos;en proposer aucune : parler comme un programme simple.</translation>
    </message>
    <message>
        <source>Usage: tabrillo [OPTION]... [FILE]
Tabrillo, a table for a collectible fantasy card game: two players at their own
computers, over the internet or a modem line, or one player alone.

FILE is a deck file (.dec), which opens in the deck editor, or a game record
(.tabrec), which opens in a replay window.

Options:
</source>
        <translation>Utilisation : tabrillo [OPTION]... [FICHIER]
Tabrillo, une table pour un jeu de cartes à collectionner fantastique : deux joueurs
sur leurs propres ordinateurs, par internet ou par une ligne modem, ou un joueur seul.

FICHIER est un fichier de deck (.dec), qui s&apos;ouvre dans l&apos;éditeur de deck, ou un
enregistrement de partie (.tabrec), qui s&apos;ouvre dans une fenêtre de relecture.

Options :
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
Environnement :
  TABRILLO_EXTENSIONS=LIST     comme --extensions=LIST, sauf si une option dit autre chose
  TABRILLO_PORT_MAPPING=0      ne jamais demander au routeur de la maison d&apos;ouvrir le port d&apos;écoute
  TABRILLO_COMM1..TABRILLO_COMM4  les périphériques des ports modem 1 à 4
                               (/dev/ttyS0../dev/ttyS3)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  la langue, sauf si --lang ou les paramètres
                               en choisissent une

Code de retour : 0 quand la fenêtre a été fermée, 1 quand un fichier est inutilisable,
2 quand la ligne de commande est erronée.
</translation>
    </message>
    <message>
        <source>Try &apos;tabrillo --help&apos; for more information.</source>
        <translation>Essayez « tabrillo --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>a game record larger than %1 MiB is not read</source>
        <translation>un enregistrement de partie de plus de %1 Mio n&apos;est pas lu</translation>
    </message>
    <message>
        <source>a deck file larger than %1 MiB is not read</source>
        <translation>un fichier de deck de plus de %1 Mio n&apos;est pas lu</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>trop d&apos;arguments</translation>
    </message>
    <message>
        <source>an argument is longer than %1 characters</source>
        <translation>un argument dépasse %1 caractères</translation>
    </message>
    <message>
        <source>one file at most, not %1</source>
        <translation>un fichier au plus, pas %1</translation>
    </message>
</context>
<context>
    <name>tabrillo::DeckStatsPanel</name>
    <message>
        <source>Cost curve of the spells</source>
        <translation>Courbe de coût des sorts</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Lands and spells</source>
        <translation>Terrains et sorts</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>%1+</source>
        <translation>%1+</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Terrains</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation>Cartes inconnues</translation>
    </message>
    <message>
        <source>Average cost of the spells: %1</source>
        <translation>Coût moyen des sorts : %1</translation>
    </message>
    <message>
        <source>Average cost of the spells: no spells yet</source>
        <translation>Coût moyen des sorts : pas encore de sorts</translation>
    </message>
</context>
<context>
    <name>tabrillo::DrawOddsPanel</name>
    <message>
        <source>At least 1</source>
        <translation>Au moins 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Au moins 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Au moins 3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Chance of drawin&amp;g:</source>
        <translation>Chances de pioc&amp;her :</translation>
    </message>
    <message>
        <source>On the draw</source>
        <translation>En pioche</translation>
    </message>
    <message>
        <source>On the play</source>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Terrains</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation>Le deck est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of the deck&apos;s %n cards.</source>
        <translation>
            <numerusform>%1 : %2 de la %n carte du deck.</numerusform>
            <numerusform>%1 : %2 des %n cartes du deck.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opening hand (%n cards)</source>
        <translation>
            <numerusform>Main de départ (%n carte)</numerusform>
            <numerusform>Main de départ (%n cartes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>By turn %1 (%n cards)</source>
        <translation>
            <numerusform>Au tour %1 (%n carte)</numerusform>
            <numerusform>Au tour %1 (%n cartes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::FieldInput</name>
    <message>
        <source>the face-down card</source>
        <translation>la carte face cachée</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
<context>
    <name>tabrillo::GameCommands</name>
    <message>
        <source>You may advance to the next turn only when it&apos;s your turn.</source>
        <translation>Vous ne pouvez passer au tour suivant que pendant votre tour.</translation>
    </message>
    <message>
        <source>Enter new life points.</source>
        <translation>Entrez les nouveaux points de vie.</translation>
    </message>
    <message>
        <source>Enter message to be sent to opponent.</source>
        <translation>Entrez le message à envoyer à l&apos;adversaire.</translation>
    </message>
</context>
<context>
    <name>tabrillo::HelpWindow</name>
    <message>
        <source>Tabrillo Help</source>
        <translation>Aide de Tabrillo</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>tabrillo::IceLink</name>
    <message>
        <source>Finding the routes to this computer...</source>
        <translation>Recherche des routes vers cet ordinateur...</translation>
    </message>
    <message>
        <source>This is a reply code: the player who waits for the call pastes it. Paste your friend&apos;s invitation here.</source>
        <translation>Ceci est un code de réponse : c&apos;est le joueur qui attend l&apos;appel qui le colle. Collez ici l&apos;invitation de votre ami.</translation>
    </message>
    <message>
        <source>The invitation&apos;s code expired %1 ago. Ask your friend for a new invitation.</source>
        <translation>Le code de l&apos;invitation a expiré il y a %1. Demandez une nouvelle invitation à votre ami.</translation>
    </message>
    <message>
        <source>This is an invitation code, not a reply: paste the reply code your friend sent back.</source>
        <translation>Ceci est un code d&apos;invitation, pas une réponse : collez le code de réponse que votre ami a renvoyé.</translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation>Aucune attente n&apos;est en cours pour cette réponse.</translation>
    </message>
    <message>
        <source>This reply answers the code of an earlier wait, not this one. Send your friend the invitation shown now and paste the reply to it.</source>
        <translation>Cette réponse correspond au code d&apos;une attente précédente, pas à celle-ci. Envoyez à votre ami l&apos;invitation affichée maintenant et collez la réponse à celle-ci.</translation>
    </message>
    <message>
        <source>A reply was pasted already; the connection is being made.</source>
        <translation>Une réponse a déjà été collée ; la connexion est en cours.</translation>
    </message>
    <message>
        <source>Wait until your own code is shown, then paste the reply again.</source>
        <translation>Attendez que votre propre code s&apos;affiche, puis collez de nouveau la réponse.</translation>
    </message>
    <message>
        <source>Asking the router to open a port for the code route...</source>
        <translation>Demande au routeur d&apos;ouvrir un port pour la route par code...</translation>
    </message>
    <message>
        <source>Waiting for your friend&apos;s reply code...</source>
        <translation>En attente du code de réponse de votre ami...</translation>
    </message>
    <message>
        <source>The last code expired; this is a new one.</source>
        <translation>Le dernier code a expiré ; en voici un nouveau.</translation>
    </message>
    <message>
        <source>The code expired before the connection was made. Ask your friend for a new invitation.</source>
        <translation>Le code a expiré avant que la connexion soit établie. Demandez une nouvelle invitation à votre ami.</translation>
    </message>
    <message>
        <source>Connected directly in the home network.</source>
        <translation>Connecté directement dans le réseau local.</translation>
    </message>
    <message>
        <source>Connected directly through your routers.</source>
        <translation>Connecté directement à travers vos routeurs.</translation>
    </message>
    <message>
        <source>Connected through the relay at %1.</source>
        <translation>Connecté par le relais à %1.</translation>
    </message>
    <message>
        <source>Connected through your friend&apos;s relay at %1.</source>
        <translation>Connecté par le relais de votre ami à %1.</translation>
    </message>
    <message numerus="yes">
        <source>Trying %n routes...</source>
        <translation>
            <numerusform>Essai de %n route...</numerusform>
            <numerusform>Essai de %n routes...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::Languages</name>
    <message>
        <source>There is no translation into &quot;%1&quot;; the system&apos;s language is used.</source>
        <translation>Il n&apos;existe pas de traduction en « %1 » ; la langue du système est utilisée.</translation>
    </message>
    <message>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation>La traduction %1 ne peut pas être lue ; le programme parle anglais.</translation>
    </message>
</context>
<context>
    <name>tabrillo::LinkKeeper</name>
    <message>
        <source>The game is held, and nobody is waiting for a call or calling. Connect again from the Connection Manager to resume it.</source>
        <translation>La partie est suspendue, et personne n&apos;attend d&apos;appel ni n&apos;appelle. Reconnectez-vous depuis le gestionnaire de connexions pour la reprendre.</translation>
    </message>
    <message>
        <source>Paste your friend&apos;s new invitation in Connect via Internet... to go on.</source>
        <translation>Collez la nouvelle invitation de votre ami dans « Se connecter par internet... » pour continuer.</translation>
    </message>
    <message>
        <source>Calling again in %1 s...</source>
        <translation>Nouvel appel dans %1 s...</translation>
    </message>
    <message>
        <source>Stopped calling; connect again from the Connection Manager.</source>
        <translation>Appels arrêtés ; reconnectez-vous depuis le gestionnaire de connexions.</translation>
    </message>
    <message>
        <source>Listening again in %1 s...</source>
        <translation>Nouvelle écoute dans %1 s...</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Appel en cours...</translation>
    </message>
    <message>
        <source>Waiting on port %1 for the opponent to call again...</source>
        <translation>Attente sur le port %1 d&apos;un nouvel appel de l&apos;adversaire...</translation>
    </message>
    <message>
        <source>Stopped; connect again from the Connection Manager.</source>
        <translation>Arrêté ; reconnectez-vous depuis le gestionnaire de connexions.</translation>
    </message>
</context>
<context>
    <name>tabrillo::LogFile</name>
    <message>
        <source>Save Log As</source>
        <translation>Enregistrer le journal sous</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|All files (*)|*</source>
        <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>The log could not be saved.
%1</source>
        <translation>Le journal n&apos;a pas pu être enregistré.
%1</translation>
    </message>
</context>
<context>
    <name>tabrillo::NetReach</name>
    <message>
        <source>Your friend can call you at the address in the invitation. The code in it is for when that call does not go through: then your friend sends you a reply code to paste below.</source>
        <translation>Votre ami peut vous appeler à l&apos;adresse de l&apos;invitation. Le code qu&apos;elle contient sert si cet appel n&apos;aboutit pas : votre ami vous envoie alors un code de réponse à coller ci-dessous.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet, so use the code route: send the invitation with its code, and paste below the reply code your friend sends back. If no route works, add a relay in Settings.</source>
        <translation>Aucune de vos adresses n&apos;est joignable depuis internet : utilisez donc la route par code. Envoyez l&apos;invitation avec son code et collez ci-dessous le code de réponse que votre ami renvoie. Si aucune route ne marche, ajoutez un relais dans les Paramètres.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet. Use the code route to reach a friend in your home network; to reach one across the internet, add a STUN server, and for the hardest routers a relay, in Settings. Or let your friend wait for the call and you call.</source>
        <translation>Aucune de vos adresses n&apos;est joignable depuis internet. Utilisez la route par code pour joindre un ami dans votre réseau local ; pour en joindre un par internet, ajoutez un serveur STUN dans les Paramètres, et pour les routeurs les plus difficiles un relais. Ou laissez votre ami attendre l&apos;appel et appelez-le.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet yet, so there is no invitation to send. Let your friend wait for the call and you call.</source>
        <translation>Aucune de vos adresses n&apos;est encore joignable depuis internet : il n&apos;y a donc pas d&apos;invitation à envoyer. Laissez votre ami attendre l&apos;appel et appelez-le.</translation>
    </message>
</context>
<context>
    <name>tabrillo::PhaseBar</name>
    <message>
        <source>Turn phases</source>
        <translation>Phases du tour</translation>
    </message>
</context>
<context>
    <name>tabrillo::ProgramStart</name>
    <message>
        <source>Settings: %1.</source>
        <translation>Paramètres : %1.</translation>
    </message>
    <message>
        <source>Remove that file to go back to the card database that comes with Tabrillo.</source>
        <translation>Supprimez ce fichier pour revenir à la base de données de cartes fournie avec Tabrillo.</translation>
    </message>
    <message>
        <source>Its damaged cards show as unknown.</source>
        <translation>Ses cartes abîmées apparaissent comme inconnues.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReachPanel</name>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>Copier l&apos;&amp;invitation</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy Re&amp;ply</source>
        <translation>Copier la ré&amp;ponse</translation>
    </message>
    <message>
        <source>Ask the &amp;router to open the port</source>
        <translation>Demander au &amp;routeur d&apos;ouvrir le port</translation>
    </message>
    <message>
        <source>Your friend can call you at:</source>
        <translation>Votre ami peut vous appeler à :</translation>
    </message>
    <message>
        <source>Send your friend this in&amp;vitation:</source>
        <translation>Envoyez à votre ami cette in&amp;vitation :</translation>
    </message>
    <message>
        <source>Paste your friend&apos;s reply co&amp;de here:</source>
        <translation>Collez ici le co&amp;de de réponse de votre ami :</translation>
    </message>
    <message>
        <source>&amp;Use Reply</source>
        <translation>&amp;Utiliser la réponse</translation>
    </message>
    <message>
        <source>Send your friend this reply code:</source>
        <translation>Envoyez à votre ami ce code de réponse :</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Paramè&amp;tres...</translation>
    </message>
    <message>
        <source>Turned off for this run (TABRILLO_PORT_MAPPING=0).</source>
        <translation>Désactivé pour cette exécution (TABRILLO_PORT_MAPPING=0).</translation>
    </message>
    <message>
        <source>The code works until %1.</source>
        <translation>Le code est valable jusqu&apos;à %1.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayPlayback</name>
    <message>
        <source>The record cannot be read beyond line %1: %2.</source>
        <translation>L&apos;enregistrement ne peut pas être lu au-delà de la ligne %1 : %2.</translation>
    </message>
    <message>
        <source>Going to line %1 of %2...</source>
        <translation>Aller à la ligne %1 sur %2...</translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation>Ligne %1 sur %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayWindows</name>
    <message>
        <source>Open Game Record</source>
        <translation>Ouvrir un enregistrement de partie</translation>
    </message>
    <message>
        <source>Game records|*.tabrec|All files|*.*</source>
        <translation>Enregistrements de partie|*.tabrec|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>The game record could not be opened.
%1</source>
        <translation>L&apos;enregistrement de partie n&apos;a pas pu être ouvert.
%1</translation>
    </message>
</context>
<context>
    <name>tabrillo::RouteSettings</name>
    <message>
        <source>no secret store</source>
        <translation>aucun trousseau de secrets</translation>
    </message>
    <message>
        <source>Internet Settings</source>
        <translation>Paramètres internet</translation>
    </message>
    <message>
        <source>&amp;STUN servers:</source>
        <translation>Serveurs &amp;STUN :</translation>
    </message>
    <message>
        <source>stun.example.org:3478, 192.0.2.5</source>
        <translation>stun.example.org:3478, 192.0.2.5</translation>
    </message>
    <message>
        <source>&amp;Relay (TURN) server:</source>
        <translation>Serveur &amp;relais (TURN) :</translation>
    </message>
    <message>
        <source>Relay &amp;user:</source>
        <translation>&amp;Utilisateur du relais :</translation>
    </message>
    <message>
        <source>Relay &amp;password:</source>
        <translation>Mot de &amp;passe du relais :</translation>
    </message>
    <message>
        <source>(kept; type to change it)</source>
        <translation>(conservé ; tapez pour le changer)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Not a server: %1.</source>
        <translation>Pas un serveur : %1.</translation>
    </message>
    <message>
        <source>A relay needs the user name its operator gave you.</source>
        <translation>Un relais demande le nom d&apos;utilisateur que son opérateur vous a donné.</translation>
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
        <translation>&amp;Nouvelle main</translation>
    </message>
    <message>
        <source>Shuffle the whole deck and draw seven cards</source>
        <translation>Mélanger tout le deck et piocher sept cartes</translation>
    </message>
    <message>
        <source>Draw Anoth&amp;er</source>
        <translation>Piocher une &amp;autre</translation>
    </message>
    <message>
        <source>Draw one more card from the library</source>
        <translation>Piocher une carte de plus dans la bibliothèque</translation>
    </message>
    <message>
        <source>Mu&amp;lligan</source>
        <translation>Mu&amp;lligan</translation>
    </message>
    <message>
        <source>Shuffle the hand back and draw one card fewer</source>
        <translation>Remélanger la main et piocher une carte de moins</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom :</translation>
    </message>
    <message>
        <source>Sample hand</source>
        <translation>Main d&apos;essai</translation>
    </message>
    <message>
        <source>Add cards to the deck, then press New Hand to draw seven.</source>
        <translation>Ajoutez des cartes au deck, puis appuyez sur « Nouvelle main » pour en piocher sept.</translation>
    </message>
    <message>
        <source>Press New Hand to draw seven cards from the deck.</source>
        <translation>Appuyez sur « Nouvelle main » pour piocher sept cartes du deck.</translation>
    </message>
    <message>
        <source>In hand: %1. Left in the library: %2. Mulligans: %3.</source>
        <translation>En main : %1. Reste dans la bibliothèque : %2. Mulligans : %3.</translation>
    </message>
    <message>
        <source>The deck has changed since this hand was drawn.</source>
        <translation>Le deck a changé depuis que cette main a été piochée.</translation>
    </message>
    <message>
        <source>Card %1 of the hand</source>
        <translation>Carte %1 de la main</translation>
    </message>
    <message>
        <source>Card %1, drawn after the hand</source>
        <translation>Carte %1, piochée après la main</translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation>Le deck est vide.</translation>
    </message>
</context>
<context>
    <name>tabrillo::Settings</name>
    <message>
        <source>the settings file %1 %2; it is kept as %3 and the settings start afresh</source>
        <translation>le fichier de paramètres %1 %2 ; il est conservé sous %3 et les paramètres repartent de zéro</translation>
    </message>
    <message>
        <source>is a symbolic link, which is left as it is</source>
        <translation>est un lien symbolique, laissé tel quel</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 %2; nothing is remembered this run</source>
        <translation>le fichier de paramètres %1 %2 ; rien n&apos;est retenu pendant cette exécution</translation>
    </message>
    <message>
        <source>is larger than %1 KiB</source>
        <translation>dépasse %1 Kio</translation>
    </message>
    <message>
        <source>is not a settings file</source>
        <translation>n&apos;est pas un fichier de paramètres</translation>
    </message>
    <message>
        <source>is malformed</source>
        <translation>est mal formé</translation>
    </message>
    <message>
        <source>the settings cannot be saved to %1</source>
        <translation>les paramètres ne peuvent pas être enregistrés dans %1</translation>
    </message>
</context>
<context>
    <name>tabrillo::TableActionCommands</name>
    <message>
        <source>Counters on %1</source>
        <translation>Marqueurs sur %1</translation>
    </message>
    <message>
        <source>How many cards from the top of your deck do you look at?</source>
        <translation>Combien de cartes du dessus de votre deck regardez-vous ?</translation>
    </message>
    <message>
        <source>Enter a number from 1 to %1.</source>
        <translation>Entrez un nombre de 1 à %1.</translation>
    </message>
    <message>
        <source>How many sides has the die?</source>
        <translation>Combien de faces a le dé ?</translation>
    </message>
    <message>
        <source>Enter a number from 2 to %1.</source>
        <translation>Entrez un nombre de 2 à %1.</translation>
    </message>
    <message>
        <source>the face-down card</source>
        <translation>la carte face cachée</translation>
    </message>
    <message>
        <source>Note on %1 (at most %2 characters, empty to clear it):</source>
        <translation>Note sur %1 (%2 caractères au plus, vide pour l&apos;effacer) :</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters.</source>
        <translation>Une note contient au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>tabrillo::TableDialogs</name>
    <message>
        <source>Opponent at %1 port %2</source>
        <translation>Adversaire à %1, port %2</translation>
    </message>
    <message>
        <source>Modem on %1</source>
        <translation>Modem sur %1</translation>
    </message>
    <message>
        <source>Listening on port %1</source>
        <translation>À l&apos;écoute sur le port %1</translation>
    </message>
    <message>
        <source>Comm errors: %1</source>
        <translation>Erreurs de communication : %1</translation>
    </message>
    <message>
        <source>The opponent</source>
        <translation>L&apos;adversaire</translation>
    </message>
    <message>
        <source>You can go on with one table for both: send yours, and %1 can take it. Or give this game up and start a new one.</source>
        <translation>Vous pouvez continuer avec une seule table pour les deux : envoyez la vôtre, et %1 peut la reprendre. Ou abandonnez cette partie et commencez-en une nouvelle.</translation>
    </message>
    <message>
        <source>&amp;Send My Table</source>
        <translation>&amp;Envoyer ma table</translation>
    </message>
    <message>
        <source>&amp;Give Up the Game</source>
        <translation>Abandonner la &amp;partie</translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is on %1&apos;s side.

Take it for both of you?</source>
        <translation>%1 propose de continuer avec la table telle qu&apos;elle est du côté de %1.

La reprendre pour vous deux ?</translation>
    </message>
    <message>
        <source>Relay Password</source>
        <translation>Mot de passe du relais</translation>
    </message>
    <message>
        <source>The password for the relay in the settings (it is not kept):</source>
        <translation>Le mot de passe du relais des paramètres (il n&apos;est pas conservé) :</translation>
    </message>
    <message>
        <source>

Start a new game?</source>
        <translation>

Commencer une nouvelle partie ?</translation>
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
        <translation>Grouper &amp;par :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom :</translation>
    </message>
    <message>
        <source>The deck as cards</source>
        <translation>Le deck en cartes</translation>
    </message>
    <message>
        <source>Drag cards here from the card list to add them.</source>
        <translation>Faites glisser des cartes ici depuis la liste pour les ajouter.</translation>
    </message>
    <message>
        <source>Main Deck (0)</source>
        <translation>Deck principal (0)</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Réserve</translation>
    </message>
</context>
<context>
    <name>tabrillo::WidgetHelpers</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCardInfo</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Casting cost</source>
        <translation>Coût de mana</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rules text</source>
        <translation>Texte de règles</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Power and toughness</source>
        <translation>Force et endurance</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Casting cost:</source>
        <translation>Coût de mana :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Power/toughness:</source>
        <translation>Force/endurance :</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste :</translation>
    </message>
    <message>
        <source>Rules text:</source>
        <translation>Texte de règles :</translation>
    </message>
    <message>
        <source>%1 - Viewing card</source>
        <extracomment>%1 the card&apos;s name.</extracomment>
        <translation>%1 - Voir la carte</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectModem</name>
    <message>
        <source>Establish Modem Connection</source>
        <translation>Établir une connexion modem</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>&amp;Setup ...</source>
        <translation>&amp;Configurer ...</translation>
    </message>
    <message>
        <source>&amp;Connected</source>
        <translation>C&amp;onnecté</translation>
    </message>
    <message>
        <source>C&amp;ancel connection</source>
        <translation>&amp;Annuler la connexion</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal :</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectNet</name>
    <message>
        <source>Invalid port specified.</source>
        <translation>Port indiqué non valide.</translation>
    </message>
    <message>
        <source>Specify a server address before continuing.</source>
        <translation>Indiquez une adresse de serveur avant de continuer.</translation>
    </message>
    <message>
        <source>You have entered an invalid server address.</source>
        <translation>Vous avez saisi une adresse de serveur non valide.</translation>
    </message>
    <message>
        <source>Already connected; disconnect first.</source>
        <translation>Déjà connecté ; déconnectez-vous d&apos;abord.</translation>
    </message>
    <message>
        <source>Establish Internet Connection</source>
        <translation>Établir une connexion internet</translation>
    </message>
    <message>
        <source>Connect As</source>
        <translation>Se connecter en tant que</translation>
    </message>
    <message>
        <source>&amp;Server (wait for call)</source>
        <translation>&amp;Serveur (attendre l&apos;appel)</translation>
    </message>
    <message>
        <source>&amp;Client (caller)</source>
        <translation>&amp;Client (appelant)</translation>
    </message>
    <message>
        <source>Server &amp;Address:</source>
        <translation>&amp;Adresse du serveur :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Connexion fermée.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connection failed: %1</source>
        <translation>Échec de la connexion : %1</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>À l&apos;écoute...</translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation>Aucune attente n&apos;est en cours pour cette réponse.</translation>
    </message>
    <message>
        <source>Connected to %1 port %2.</source>
        <translation>Connecté à %1, port %2.</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCounters</name>
    <message>
        <source>Counters</source>
        <translation>Marqueurs</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ret&amp;irer</translation>
    </message>
    <message>
        <source>&amp;Set to</source>
        <translation>&amp;Fixer à</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation>&amp;Marqueur :</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nombre :</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Maintenant : %1</translation>
    </message>
    <message>
        <source>Counters of the player:</source>
        <translation>Marqueurs du joueur :</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCreateToken</name>
    <message>
        <source>Create Token</source>
        <translation>Créer un jeton</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Toughness</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Power/Toughness:</source>
        <translation>&amp;Force/endurance :</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>&amp;Recent tokens:</source>
        <translation>Jetons &amp;récents :</translation>
    </message>
    <message>
        <source>Recent tokens</source>
        <translation>Jetons récents</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgDeckEditor</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Sort the Deck By</source>
        <translation>&amp;Trier le deck par</translation>
    </message>
    <message>
        <source>&amp;Deck Order</source>
        <translation>&amp;Ordre du deck</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Cost</source>
        <translation>&amp;Coût</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation>Cou&amp;leur</translation>
    </message>
    <message>
        <source>&amp;Group the Deck By</source>
        <translation>&amp;Grouper le deck par</translation>
    </message>
    <message>
        <source>N&amp;o Groups</source>
        <translation>&amp;Aucun groupe</translation>
    </message>
    <message>
        <source>Card names, or t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -word, or, parentheses. F1 tells more.</source>
        <translation>Noms de cartes, ou t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -mot, or, parenthèses. F1 en dit plus.</translation>
    </message>
    <message>
        <source>Recent searches (Alt+Down)</source>
        <translation>Recherches récentes (Alt+Bas)</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message>
        <source>Add to the deck</source>
        <translation>Ajouter au deck</translation>
    </message>
    <message>
        <source>Add one copy of the chosen card to the deck (+ or Enter)</source>
        <translation>Ajouter un exemplaire de la carte choisie au deck (+ ou Entrée)</translation>
    </message>
    <message>
        <source>Take one copy away (- or Delete)</source>
        <translation>Retirer un exemplaire (- ou Suppr)</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Dr&amp;aw Odds</source>
        <translation>C&amp;hances de pioche</translation>
    </message>
    <message>
        <source>Sample &amp;Hand</source>
        <translation>Main d&apos;&amp;essai</translation>
    </message>
    <message>
        <source>V&amp;isual Deck</source>
        <translation>Deck &amp;visuel</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cards</source>
        <translation>
            <numerusform>%1 sur %n carte</numerusform>
            <numerusform>%1 sur %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>No card matches this search.</source>
        <translation>Aucune carte ne correspond à cette recherche.</translation>
    </message>
    <message>
        <source>The fault is here: %1</source>
        <translation>L&apos;erreur est ici : %1</translation>
    </message>
    <message>
        <source>No searches yet</source>
        <translation>Pas encore de recherches</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Add to the &amp;Deck	Enter</source>
        <translation>Ajouter au &amp;deck	Entrée</translation>
    </message>
    <message>
        <source>Add to the &amp;Sideboard	Ctrl+B</source>
        <translation>Ajouter à la &amp;réserve	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>&amp;Voir la carte...</translation>
    </message>
    <message>
        <source>&amp;Add One Copy	+</source>
        <translation>&amp;Ajouter un exemplaire	+</translation>
    </message>
    <message>
        <source>&amp;Remove One Copy	Del</source>
        <translation>&amp;Retirer un exemplaire	Suppr</translation>
    </message>
    <message>
        <source>&amp;Move One to the Deck	Ctrl+B</source>
        <translation>&amp;Déplacer un exemplaire dans le deck	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Move One to the Sideboard	Ctrl+B</source>
        <translation>&amp;Déplacer un exemplaire dans la réserve	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;View Card...	Enter</source>
        <translation>&amp;Voir la carte...	Entrée</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Deck</source>
        <translation>&amp;Nouveau deck</translation>
    </message>
    <message>
        <source>&amp;Open Deck...</source>
        <translation>&amp;Ouvrir un deck...</translation>
    </message>
    <message>
        <source>&amp;Save Deck</source>
        <translation>&amp;Enregistrer le deck</translation>
    </message>
    <message>
        <source>Save Deck &amp;As...</source>
        <translation>Enregistrer le deck &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Text Deck List...</source>
        <translation>Liste du deck en &amp;texte...</translation>
    </message>
    <message>
        <source>&amp;Cockatrice Deck (.cod)...</source>
        <translation>Deck &amp;Cockatrice (.cod)...</translation>
    </message>
    <message>
        <source>Card Database</source>
        <translation>Base de données des cartes</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cards in the database</source>
        <translation>Cartes de la base de données</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Cartes :</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Cards in the deck</source>
        <translation>Cartes du deck</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Deck :</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Baisser</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ret&amp;irer</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Deck (%n cards):</source>
        <translation>
            <numerusform>&amp;Deck (%n carte) :</numerusform>
            <numerusform>&amp;Deck (%n cartes) :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Deck Editor</source>
        <extracomment>%1 the deck file&apos;s name.</extracomment>
        <translation>%1 - Éditeur de deck</translation>
    </message>
    <message>
        <source>Noname</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>%1 (imported) - Deck Editor</source>
        <translation>%1 (importé) - Éditeur de deck</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <translation>Ouvrir un deck</translation>
    </message>
    <message>
        <source>The deck could not be opened.
%1</source>
        <translation>Le deck n&apos;a pas pu être ouvert.
%1</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <translation>Enregistrer le deck sous</translation>
    </message>
    <message>
        <source>The deck could not be saved.
%1</source>
        <translation>Le deck n&apos;a pas pu être enregistré.
%1</translation>
    </message>
    <message>
        <source>Export Deck as .cod</source>
        <translation>Exporter le deck en .cod</translation>
    </message>
    <message>
        <source>Export Deck as Text</source>
        <translation>Exporter le deck en texte</translation>
    </message>
    <message>
        <source>The deck could not be exported.
%1</source>
        <translation>Le deck n&apos;a pas pu être exporté.
%1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>C&amp;omments:</source>
        <translation>C&amp;ommentaires :</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgImportReport</name>
    <message>
        <source>Deck Import</source>
        <translation>Importation de deck</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>%1 was read as a %2. </source>
        <extracomment>%1 a file&apos;s name, %2 a deck format: &quot;text deck list&quot;, ...</extracomment>
        <translation>%1 a été lu comme %2. </translation>
    </message>
    <message>
        <source>Unknown card names: %1. Lines that gave no card: %2. Unknown names stay in the deck as unknown cards; lines that gave no card are left out.</source>
        <translation>Noms de cartes inconnus : %1. Lignes sans carte : %2. Les noms inconnus restent dans le deck comme cartes inconnues ; les lignes sans carte sont ignorées.</translation>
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
        <translation>Ouvrez d&apos;abord un deck.</translation>
    </message>
    <message>
        <source>Establish a connection first.</source>
        <translation>Établissez d&apos;abord une connexion.</translation>
    </message>
    <message>
        <source>The deck could not be read: %1</source>
        <translation>Le deck n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Deck file:</source>
        <translation>Fichier de &amp;deck :</translation>
    </message>
    <message>
        <source>&amp;Head to head</source>
        <translation>&amp;Face à face</translation>
    </message>
    <message>
        <source>&amp;Solitaire</source>
        <translation>&amp;Solitaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Load Deck...</source>
        <translation>&amp;Charger un deck...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Open deck</source>
        <translation>Ouvrir un deck</translation>
    </message>
    <message>
        <source>Deck files (*.dec)|*.dec| All files (*.*)|*.*</source>
        <translation>Fichiers de deck (*.dec)|*.dec| Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Still waiting for %1...</source>
        <translation>En attente de %1...</translation>
    </message>
    <message>
        <source>Still waiting for %1. Cancel ends the setup.</source>
        <translation>En attente de %1. « Annuler » met fin à la préparation.</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Turn phases</source>
        <translation>Phases du tour</translation>
    </message>
    <message>
        <source>&amp;Untap your permanents on entering the untap phase of your turn</source>
        <translation>&amp;Dégager vos permanents en entrant dans l&apos;étape de dégagement de votre tour</translation>
    </message>
    <message>
        <source>&amp;Draw a card on entering the draw phase of your turn</source>
        <translation>&amp;Piocher une carte en entrant dans l&apos;étape de pioche de votre tour</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The first choice of languages: the one the system asks for.</extracomment>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Tabrillo speaks the language chosen from its next start.</source>
        <translation>Tabrillo parle la langue choisie dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmArena</name>
    <message>
        <source>Playing field</source>
        <translation>Champ de bataille</translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation>La liste de cartes montre</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Journal :</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmCommMgr</name>
    <message>
        <source>Connection Manager</source>
        <translation>Gestionnaire de connexions</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <source>Connect via &amp;Internet...</source>
        <translation>Se connecter par &amp;internet...</translation>
    </message>
    <message>
        <source>Connect via &amp;Modem...</source>
        <translation>Se connecter par &amp;modem...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Connected via internet</source>
        <translation>Connecté par internet</translation>
    </message>
    <message>
        <source>Connected via modem</source>
        <translation>Connecté par modem</translation>
    </message>
    <message>
        <source>Currently not connected</source>
        <translation>Actuellement non connecté</translation>
    </message>
    <message>
        <source>Error count: %1</source>
        <translation>Nombre d&apos;erreurs : %1</translation>
    </message>
    <message>
        <source>Are you sure you wish to disconnect?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>You are currently connected.<byte value="xd"/>
Disconnect first before proceeding.</source>
        <translation>Vous êtes actuellement connecté.
Déconnectez-vous d&apos;abord avant de continuer.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmLookAtTop</name>
    <message>
        <source>Top of Your Deck</source>
        <translation>Le dessus de votre deck</translation>
    </message>
    <message>
        <source>On t&amp;op of the deck (the first is the top card):</source>
        <translation>Sur le &amp;dessus du deck (la première est la carte du dessus) :</translation>
    </message>
    <message>
        <source>On top of the deck</source>
        <translation>Sur le dessus du deck</translation>
    </message>
    <message>
        <source>At the botto&amp;m of the deck (the last is the bottom card):</source>
        <translation>&amp;Sous le deck (la dernière est la carte du dessous) :</translation>
    </message>
    <message>
        <source>At the bottom of the deck</source>
        <translation>Sous le deck</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>To the &amp;Bottom</source>
        <translation>Tout en &amp;bas</translation>
    </message>
    <message>
        <source>To the &amp;Top</source>
        <translation>Tout en &amp;haut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The top of your deck has changed since you looked at it.</source>
        <translation>Le dessus de votre deck a changé depuis que vous l&apos;avez regardé.</translation>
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
        <translation>Champ de bataille</translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation>La liste de cartes montre</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Journal :</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Line of the game</source>
        <translation>Ligne de la partie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Un pas en arrière</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Un pas en avant</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation>Enregistrer le &amp;journal sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Relecture</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>&amp;Voir la carte...</translation>
    </message>
    <message>
        <source>%1 - Replay - %2</source>
        <translation>%1 - Relecture - %2</translation>
    </message>
    <message>
        <source>T&amp;urn:</source>
        <translation>T&amp;our :</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmReveal</name>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation>%1 révèle une main vide.</translation>
    </message>
    <message>
        <source>%1 reveals the hand:</source>
        <translation>%1 révèle sa main :</translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand:</source>
        <translation>%1 révèle une carte au hasard de sa main :</translation>
    </message>
    <message>
        <source>Revealed Cards</source>
        <translation>Cartes révélées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tabrillo::main</name>
    <message>
        <source>no automation interface: %1</source>
        <translation>aucune interface d&apos;automatisation : %1</translation>
    </message>
</context>
</TS>
