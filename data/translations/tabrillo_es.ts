<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CardInfoDB</name>
    <message>
        <source>Card database %1: %2</source>
        <translation>Base de datos de cartas %1: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too short (%1 bytes) to hold the index position at byte position 1</source>
        <translation>demasiado corto (%1 bytes) para contener la posición del índice en la posición de byte 1</translation>
    </message>
    <message>
        <source>cannot read the index position at byte position 1</source>
        <translation>no se puede leer la posición del índice en la posición de byte 1</translation>
    </message>
    <message>
        <source>index position %1 (at byte position 1) lies outside the file of %2 bytes</source>
        <translation>la posición del índice %1 (en la posición de byte 1) queda fuera del archivo de %2 bytes</translation>
    </message>
    <message>
        <source>cannot read the index at byte position %1</source>
        <translation>no se puede leer el índice en la posición de byte %1</translation>
    </message>
    <message>
        <source>the index holds %1 entries (at byte position %2); at least one card is needed</source>
        <translation>el índice contiene %1 entradas (en la posición de byte %2); hace falta al menos una carta</translation>
    </message>
    <message>
        <source>the index claims %1 entries (at byte position %2) but the file can hold at most %3</source>
        <translation>el índice dice tener %1 entradas (en la posición de byte %2), pero el archivo admite como mucho %3</translation>
    </message>
    <message>
        <source>index entry %1 runs past the end of the file at byte position %2</source>
        <translation>la entrada del índice %1 pasa del final del archivo en la posición de byte %2</translation>
    </message>
    <message>
        <source>index entry %1 %2 repeats the name before it at byte position %3</source>
        <translation>la entrada del índice %1 %2 repite el nombre anterior en la posición de byte %3</translation>
    </message>
    <message>
        <source>index entry %1 %2 is out of order at byte position %3</source>
        <translation>la entrada del índice %1 %2 está fuera de orden en la posición de byte %3</translation>
    </message>
    <message>
        <source>index entry %1 %2 gives record position %3, outside the records (5 to %4), at byte position %5</source>
        <translation>la entrada del índice %1 %2 da la posición de registro %3, fuera de los registros (5 a %4), en la posición de byte %5</translation>
    </message>
    <message>
        <source>unexpected bytes after the index at byte position %1</source>
        <translation>bytes inesperados tras el índice en la posición de byte %1</translation>
    </message>
    <message>
        <source>cannot read the record at byte position %1: %2</source>
        <translation>no se puede leer el registro en la posición de byte %1: %2</translation>
    </message>
    <message>
        <source>the record of %1 at byte position %2 runs past the end of the records at byte position %3</source>
        <translation>el registro de %1 en la posición de byte %2 pasa del final de los registros en la posición de byte %3</translation>
    </message>
    <message>
        <source>the record of %1 has the unknown type code %2 at byte position %3</source>
        <translation>el registro de %1 tiene el código de tipo desconocido %2 en la posición de byte %3</translation>
    </message>
    <message>
        <source>the record of %1 has the border code %2, not one of 1 to 8, at byte position %3</source>
        <translation>el registro de %1 tiene el código de marco %2, que no está entre 1 y 8, en la posición de byte %3</translation>
    </message>
    <message>
        <source>index entry %1 %2 points at the record of %3 at byte position %4</source>
        <translation>la entrada del índice %1 %2 apunta al registro de %3 en la posición de byte %4</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>a random action</source>
        <translation>una acción al azar</translation>
    </message>
    <message>
        <source>the shuffle</source>
        <translation>el barajado</translation>
    </message>
    <message>
        <source>a shuffle</source>
        <translation>un barajado</translation>
    </message>
    <message>
        <source>the mulligan</source>
        <translation>el mulligan</translation>
    </message>
    <message>
        <source>a mulligan</source>
        <translation>un mulligan</translation>
    </message>
    <message>
        <source>the die roll</source>
        <translation>la tirada de dado</translation>
    </message>
    <message>
        <source>a die roll</source>
        <translation>una tirada de dado</translation>
    </message>
    <message>
        <source>the coin flip</source>
        <translation>el lanzamiento de moneda</translation>
    </message>
    <message>
        <source>a coin flip</source>
        <translation>un lanzamiento de moneda</translation>
    </message>
    <message>
        <source>the random reveal</source>
        <translation>la revelación al azar</translation>
    </message>
    <message>
        <source>a random reveal</source>
        <translation>una revelación al azar</translation>
    </message>
    <message>
        <source>the random card to play</source>
        <translation>la carta al azar para jugar</translation>
    </message>
    <message>
        <source>a random card to play</source>
        <translation>una carta al azar para jugar</translation>
    </message>
</context>
<context>
    <name>Comms</name>
    <message>
        <source>Held back: earlier actions still wait for a draw with the opponent&apos;s program.</source>
        <translation>Retenido: acciones anteriores aún esperan un sorteo con el programa del rival.</translation>
    </message>
    <message>
        <source>Waiting for opponent...</source>
        <translation>Esperando al rival...</translation>
    </message>
    <message>
        <source>Sending deck...</source>
        <translation>Enviando el mazo...</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>Empezando la partida...</translation>
    </message>
    <message>
        <source>Setting up...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Not sent: the line holds a line break.</source>
        <translation>No enviado: la línea contiene un salto de línea.</translation>
    </message>
    <message>
        <source>Not sent: the line is longer than 1 MiB.</source>
        <translation>No enviado: la línea ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>Sending failed; the connection is closed.</source>
        <translation>Error al enviar; la conexión está cerrada.</translation>
    </message>
    <message>
        <source>Received a line longer than 1 MiB without its end; discarded.</source>
        <translation>Se ha recibido una línea de más de 1 MiB sin final; descartada.</translation>
    </message>
    <message>
        <source>The opponent closed the connection.</source>
        <translation>El rival ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Not sent over the modem link: the line holds a line break.</source>
        <translation>No enviado por el módem: la línea contiene un salto de línea.</translation>
    </message>
    <message>
        <source>The modem lost the connection (no carrier).</source>
        <translation>El módem ha perdido la conexión (sin portadora).</translation>
    </message>
    <message>
        <source>The opponent did not answer in time; the game cannot be resumed.</source>
        <translation>El rival no ha respondido a tiempo; la partida no se puede reanudar.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program holds a different game; it cannot be resumed.</source>
        <translation>El programa del rival tiene otra partida; no se puede reanudar.</translation>
    </message>
    <message>
        <source>The lines the two sides ran differ; the game cannot be resumed.</source>
        <translation>Las líneas que ejecutaron los dos lados difieren; la partida no se puede reanudar.</translation>
    </message>
    <message>
        <source>The opponent&apos;s table could not be compared; the game cannot be resumed.</source>
        <translation>No se ha podido comparar la mesa del rival; la partida no se puede reanudar.</translation>
    </message>
    <message>
        <source>Held back until you and the opponent choose how to go on.</source>
        <translation>Retenido hasta que tú y el rival decidáis cómo seguir.</translation>
    </message>
    <message>
        <source>Held back until the game is resumed.</source>
        <translation>Retenido hasta que se reanude la partida.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program no longer holds this game; your lines are not run there.</source>
        <translation>El programa del rival ya no tiene esta partida; tus líneas no se ejecutan allí.</translation>
    </message>
    <message>
        <source>Held back: the opponent&apos;s program has not caught up yet.</source>
        <translation>Retenido: el programa del rival aún no se ha puesto al día.</translation>
    </message>
    <message>
        <source>You gave this game up; start a new one with File &gt; New Game.</source>
        <translation>Has abandonado esta partida; empieza una nueva con Archivo &gt; Nueva partida.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program cannot resume this game.</source>
        <translation>El programa del rival no puede reanudar esta partida.</translation>
    </message>
    <message>
        <source>Some lines of the game were lost on the way; the game cannot be resumed.</source>
        <translation>Algunas líneas de la partida se perdieron por el camino; la partida no se puede reanudar.</translation>
    </message>
    <message>
        <source>Connection lost. Waiting for the opponent to reconnect...</source>
        <translation>Conexión perdida. Esperando a que el rival vuelva a conectar...</translation>
    </message>
    <message>
        <source>Disconnected. The game is held until the two programs connect again.</source>
        <translation>Desconectado. La partida queda en pausa hasta que los dos programas vuelvan a conectarse.</translation>
    </message>
    <message>
        <source>Resuming the game...</source>
        <translation>Reanudando la partida...</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Partida reanudada.</translation>
    </message>
    <message>
        <source>A connection tried to take over the game and was refused: it could not show that it holds this game. The game is still held; to play someone else, start a new game with File &gt; New Game.</source>
        <translation>Una conexión intentó quedarse con la partida y fue rechazada: no pudo demostrar que tiene esta partida. La partida sigue en pausa; para jugar con otra persona, empieza una partida nueva con Archivo &gt; Nueva partida.</translation>
    </message>
    <message numerus="yes">
        <source>The %n actions made after it did not happen either.</source>
        <comment>The action made after it did not happen either.</comment>
        <translation>
            <numerusform>La acción hecha después tampoco ha tenido lugar.</numerusform>
            <numerusform>Las %n acciones hechas después tampoco han tenido lugar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The opponent&apos;s program did not reveal its part of %1 within %2 s: it did not happen.</source>
        <translation>El programa del rival no ha revelado su parte en %2 s (%1): no ha tenido lugar.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program did not commit to its part of %1 within %2 s: it did not happen.</source>
        <translation>El programa del rival no se ha comprometido con su parte en %2 s (%1): no ha tenido lugar.</translation>
    </message>
    <message>
        <source>Drawing the shuffle with the opponent&apos;s program...</source>
        <translation>Sorteando el barajado con el programa del rival...</translation>
    </message>
    <message>
        <source>Drawing the mulligan with the opponent&apos;s program...</source>
        <translation>Sorteando el mulligan con el programa del rival...</translation>
    </message>
    <message>
        <source>Drawing the die roll with the opponent&apos;s program...</source>
        <translation>Sorteando la tirada de dado con el programa del rival...</translation>
    </message>
    <message>
        <source>Drawing the coin flip with the opponent&apos;s program...</source>
        <translation>Sorteando el lanzamiento de moneda con el programa del rival...</translation>
    </message>
    <message>
        <source>Drawing the random reveal with the opponent&apos;s program...</source>
        <translation>Sorteando la revelación al azar con el programa del rival...</translation>
    </message>
    <message>
        <source>Drawing the random card to play with the opponent&apos;s program...</source>
        <translation>Sorteando la carta al azar para jugar con el programa del rival...</translation>
    </message>
    <message>
        <source>The opponent&apos;s program sent %1 whose result it chose itself; it was not run here.</source>
        <translation>El programa del rival ha enviado un resultado elegido por él mismo (%1); aquí no se ha ejecutado.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program answered %1 after it was given up; it was not run here.</source>
        <translation>El programa del rival ha respondido cuando ya se había abandonado (%1); aquí no se ha ejecutado.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program sent %1 that was not drawn with this program; it was not run here.</source>
        <translation>El programa del rival ha enviado un resultado que no se sorteó con este programa (%1); aquí no se ha ejecutado.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program answered %1 with a contribution that does not match what it committed to: it did not happen.</source>
        <translation>El programa del rival ha respondido con una aportación que no coincide con su compromiso (%1): no ha tenido lugar.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for %1 that was not committed to; it was refused.</source>
        <translation>El programa del rival ha pedido algo con lo que no hubo compromiso (%1); se ha rechazado.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for a random action this program cannot make; it was refused.</source>
        <translation>El programa del rival ha pedido una acción al azar que este programa no sabe hacer; se ha rechazado.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program asked for %1 with a contribution that does not match what it committed to; it was refused.</source>
        <translation>El programa del rival ha hecho una petición con una aportación que no coincide con su compromiso (%1); se ha rechazado.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program refused to draw %1: it did not happen.</source>
        <translation>El programa del rival se ha negado a sortear (%1): no ha tenido lugar.</translation>
    </message>
    <message>
        <source>Not sent over the modem link: the line has %1 characters, a frame holds at most %2.</source>
        <translation>No se ha enviado por la conexión de módem: la línea tiene %1 caracteres y una trama admite como mucho %2.</translation>
    </message>
    <message>
        <source>The serial port failed: %1</source>
        <translation>El puerto serie ha fallado: %1</translation>
    </message>
    <message>
        <source>Comm error %1 (%2 not logged)</source>
        <translation>Error de comunicación %1 (%2 sin anotar)</translation>
    </message>
    <message>
        <source>Comm error %1</source>
        <translation>Error de comunicación %1</translation>
    </message>
    <message numerus="yes">
        <source>Discarded %n setup replies that no new game was waiting for.</source>
        <comment>Discarded %n setup reply that no new game was waiting for.</comment>
        <translation>
            <numerusform>Se ha descartado %n respuesta de preparación que ninguna partida nueva esperaba.</numerusform>
            <numerusform>Se han descartado %n respuestas de preparación que ninguna partida nueva esperaba.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was heard from the opponent&apos;s program for %1 s; the connection is closed.</source>
        <translation>No se ha recibido nada del programa del rival en %1 s; se cierra la conexión.</translation>
    </message>
    <message>
        <source>%1 did not take your table.</source>
        <translation>%1 no ha aceptado tu mesa.</translation>
    </message>
    <message>
        <source>%1 chose a new game; this one has ended.</source>
        <translation>%1 ha elegido una partida nueva; esta ha terminado.</translation>
    </message>
    <message>
        <source>You offered your table to %1.</source>
        <translation>Has ofrecido tu mesa a %1.</translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is there.</source>
        <translation>%1 propone seguir con la mesa tal como está allí.</translation>
    </message>
    <message>
        <source>The opponent&apos;s table could not be taken: %1.</source>
        <translation>No se ha podido aceptar la mesa del rival: %1.</translation>
    </message>
    <message>
        <source>You took %1&apos;s table; both tables are the same again.</source>
        <translation>Has aceptado la mesa de %1; las dos mesas vuelven a ser iguales.</translation>
    </message>
    <message>
        <source>%1&apos;s table still differs from yours.</source>
        <translation>La mesa de %1 sigue siendo distinta de la tuya.</translation>
    </message>
    <message>
        <source>%1 took your table; both tables are the same again.</source>
        <translation>%1 ha aceptado tu mesa; las dos mesas vuelven a ser iguales.</translation>
    </message>
    <message>
        <source>Shuffles and dice are shared: neither player can choose them.</source>
        <translation>Los barajados y los dados se comparten: ningún jugador puede elegirlos.</translation>
    </message>
    <message>
        <source>The opponent&apos;s program does not share chance: each side chooses its own shuffles.</source>
        <translation>El programa del rival no comparte el azar: cada lado elige sus propios barajados.</translation>
    </message>
    <message>
        <source>Not available: the opponent&apos;s program does not offer table actions.</source>
        <translation>No disponible: el programa del rival no ofrece acciones de mesa.</translation>
    </message>
    <message>
        <source>This game has ended; start a new game with File &gt; New Game.</source>
        <translation>Esta partida ha terminado; empieza una nueva con Archivo &gt; Nueva partida.</translation>
    </message>
    <message>
        <source>%1 acted at the same moment and went first; your action came after it.</source>
        <translation>%1 ha actuado en el mismo momento y ha ido primero; tu acción ha venido después.</translation>
    </message>
    <message>
        <source>%1 acted at the same moment and went first; your action was then ignored: %2</source>
        <translation>%1 ha actuado en el mismo momento y ha ido primero; tu acción se ha ignorado entonces: %2</translation>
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
        <translation>carga</translation>
    </message>
    <message>
        <source>loyalty</source>
        <translation>lealtad</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>poison</source>
        <translation>veneno</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>energía</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>experiencia</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No cards in the deck.</source>
        <translation>No hay cartas en el mazo.</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Creatures</source>
        <translation>Criaturas</translation>
    </message>
    <message>
        <source>Instants</source>
        <translation>Instantáneos</translation>
    </message>
    <message>
        <source>Interrupts</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>Sorceries</source>
        <translation>Conjuros</translation>
    </message>
    <message>
        <source>Enchantments</source>
        <translation>Encantamientos</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefactos</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Tierras</translation>
    </message>
    <message>
        <source>Other cards</source>
        <translation>Otras cartas</translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation>Cartas desconocidas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Artifact</source>
        <translation>Artefacto</translation>
    </message>
    <message>
        <source>No colour</source>
        <translation>Incoloro</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Coste %1</translation>
    </message>
    <message>
        <source>Main Deck</source>
        <translation>Mazo principal</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This quote is never closed.</source>
        <translation>Estas comillas no se cierran nunca.</translation>
    </message>
    <message>
        <source>The quotes hold nothing to search for.</source>
        <translation>Las comillas no contienen nada que buscar.</translation>
    </message>
    <message>
        <source>%1 needs something to look for right after it, such as %2.</source>
        <translation>%1 necesita justo después algo que buscar, como %2.</translation>
    </message>
    <message>
        <source>There is no field %1. Use t:, o: or c:, or cmc, pow or tou with a comparison such as cmc&lt;=3.</source>
        <translation>No existe el campo %1. Usa t:, o: o c:, o bien cmc, pow o tou con una comparación como cmc&lt;=3.</translation>
    </message>
    <message>
        <source>%1 needs a number after it, such as %2.</source>
        <translation>%1 necesita un número detrás, como %2.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>%1 is no colour. Use white, blue, black, red, green, gold, land or artifact.</source>
        <translation>%1 no es un color. Usa white, blue, black, red, green, gold, land o artifact.</translation>
    </message>
    <message>
        <source>&quot;or&quot; needs a search term on each side.</source>
        <translation>«or» necesita un término de búsqueda a cada lado.</translation>
    </message>
    <message>
        <source>&quot;and&quot; needs a search term on each side.</source>
        <translation>«and» necesita un término de búsqueda a cada lado.</translation>
    </message>
    <message>
        <source>&quot;-&quot; needs a search term right after it, such as -t:land.</source>
        <translation>«-» necesita justo después un término de búsqueda, como -t:land.</translation>
    </message>
    <message>
        <source>This &quot;(&quot; is never closed.</source>
        <translation>Este «(» no se cierra nunca.</translation>
    </message>
    <message>
        <source>This &quot;)&quot; has no &quot;(&quot; before it.</source>
        <translation>Este «)» no tiene ningún «(» delante.</translation>
    </message>
    <message>
        <source>The parentheses hold no search term.</source>
        <translation>Los paréntesis no contienen ningún término de búsqueda.</translation>
    </message>
    <message>
        <source>The search is too long.</source>
        <translation>La búsqueda es demasiado larga.</translation>
    </message>
    <message>
        <source>Parentheses and &quot;-&quot; may lie at most %1 deep inside each other.</source>
        <translation>Los paréntesis y «-» pueden anidarse como mucho %1 niveles.</translation>
    </message>
</context>
<context>
    <name>Executor</name>
    <message>
        <source>missing or invalid number</source>
        <translation>número ausente o no válido</translation>
    </message>
    <message>
        <source>no such card</source>
        <translation>no existe esa carta</translation>
    </message>
    <message>
        <source>no such player</source>
        <translation>no existe ese jugador</translation>
    </message>
    <message>
        <source>no such location</source>
        <translation>no existe ese lugar</translation>
    </message>
    <message>
        <source>position outside the list</source>
        <translation>posición fuera de la lista</translation>
    </message>
    <message>
        <source>card not on the playing field</source>
        <translation>la carta no está en el campo de batalla</translation>
    </message>
    <message>
        <source>turn limit reached</source>
        <translation>límite de turnos alcanzado</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>número fuera de rango</translation>
    </message>
    <message>
        <source>missing or invalid name</source>
        <translation>nombre ausente o no válido</translation>
    </message>
    <message>
        <source>invalid power, toughness or text</source>
        <translation>fuerza, resistencia o texto no válidos</translation>
    </message>
    <message>
        <source>no such counter</source>
        <translation>no existe ese contador</translation>
    </message>
    <message>
        <source>too many counters</source>
        <translation>demasiados contadores</translation>
    </message>
    <message>
        <source>too many cards</source>
        <translation>demasiadas cartas</translation>
    </message>
    <message>
        <source>card not in the player&apos;s hand</source>
        <translation>la carta no está en la mano del jugador</translation>
    </message>
    <message>
        <source>card not face down</source>
        <translation>la carta no está boca abajo</translation>
    </message>
    <message>
        <source>the deck is empty</source>
        <translation>el mazo está vacío</translation>
    </message>
    <message>
        <source>the hand is empty</source>
        <translation>la mano está vacía</translation>
    </message>
    <message>
        <source>card not among the top cards</source>
        <translation>la carta no está entre las primeras del mazo</translation>
    </message>
    <message>
        <source>card named twice</source>
        <translation>carta nombrada dos veces</translation>
    </message>
    <message>
        <source>invalid draw</source>
        <translation>robo no válido</translation>
    </message>
    <message>
        <source>missing or invalid target</source>
        <translation>objetivo ausente o no válido</translation>
    </message>
    <message>
        <source>no such arrow</source>
        <translation>no existe esa flecha</translation>
    </message>
    <message>
        <source>arrow already drawn</source>
        <translation>la flecha ya está dibujada</translation>
    </message>
    <message>
        <source>too many arrows</source>
        <translation>demasiadas flechas</translation>
    </message>
    <message>
        <source>card not attached</source>
        <translation>la carta no está unida</translation>
    </message>
    <message>
        <source>card already attached there</source>
        <translation>la carta ya está unida ahí</translation>
    </message>
    <message>
        <source>the host is attached to a card</source>
        <translation>el anfitrión está unido a una carta</translation>
    </message>
    <message>
        <source>cards are attached to the card</source>
        <translation>hay cartas unidas a la carta</translation>
    </message>
    <message>
        <source>too many cards attached</source>
        <translation>demasiadas cartas unidas</translation>
    </message>
    <message>
        <source>turn phases not shown</source>
        <translation>las fases del turno no se muestran</translation>
    </message>
    <message>
        <source>invalid note</source>
        <translation>nota no válida</translation>
    </message>
    <message>
        <source>Ignored command (%1): %2</source>
        <extracomment>%1 why, %2 the line.</extracomment>
        <translation>Orden ignorada (%1): %2</translation>
    </message>
    <message>
        <source>%1 cannot draw a card: the deck is empty.</source>
        <translation>%1 no puede robar una carta: el mazo está vacío.</translation>
    </message>
    <message>
        <source>%1 shuffles deck.</source>
        <translation>%1 baraja el mazo.</translation>
    </message>
    <message>
        <source>Next turn.</source>
        <translation>Siguiente turno.</translation>
    </message>
    <message>
        <source>%1 says: &apos;%2&apos;</source>
        <extracomment>%1 a player, %2 what they typed.</extracomment>
        <translation>%1 dice: «%2»</translation>
    </message>
    <message>
        <source>Illegal command received.</source>
        <translation>Se ha recibido una orden no permitida.</translation>
    </message>
</context>
<context>
    <name>IceAgent</name>
    <message>
        <source>No network address or port to use.</source>
        <translation>No hay ninguna dirección de red ni puerto que usar.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <translation>Se ha perdido la conexión.</translation>
    </message>
</context>
<context>
    <name>IceCode</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The text holds no code.</source>
        <translation>El texto no contiene ningún código.</translation>
    </message>
    <message>
        <source>A line of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <translation>Una línea del código está dañada: se ha cambiado, añadido u omitido un carácter. Pega otra vez el código tal como se envió.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 of the code are damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <comment>Line %1 of %2 of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</comment>
        <translation>
            <numerusform>La línea %1 de %2 del código está dañada: se ha cambiado, añadido u omitido un carácter. Pega otra vez el código tal como se envió.</numerusform>
            <numerusform>Las líneas %1 de %2 del código están dañadas: se ha cambiado, añadido u omitido un carácter. Pega otra vez el código tal como se envió.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of the code are damaged: a character was changed, added or left out. Paste the code again as it was sent.</source>
        <comment>Line %1 of the code is damaged: a character was changed, added or left out. Paste the code again as it was sent.</comment>
        <translation>
            <numerusform>La línea %1 del código está dañada: se ha cambiado, añadido u omitido un carácter. Pega otra vez el código tal como se envió.</numerusform>
            <numerusform>Las líneas %1 del código están dañadas: se ha cambiado, añadido u omitido un carácter. Pega otra vez el código tal como se envió.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 of the code are missing. Paste every line of the code.</source>
        <comment>Line %1 of %2 of the code is missing. Paste every line of the code.</comment>
        <translation>
            <numerusform>Falta la línea %1 de %2 del código. Pega todas las líneas del código.</numerusform>
            <numerusform>Faltan las líneas %1 de %2 del código. Pega todas las líneas del código.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of the code are missing. Paste every line of the code.</source>
        <comment>Line %1 of the code is missing. Paste every line of the code.</comment>
        <translation>
            <numerusform>Falta la línea %1 del código. Pega todas las líneas del código.</numerusform>
            <numerusform>Faltan las líneas %1 del código. Pega todas las líneas del código.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text holds lines of more than one code. Paste one code only.</source>
        <translation>El texto contiene líneas de más de un código. Pega un solo código.</translation>
    </message>
    <message>
        <source>The lines of the code do not belong together: some come from another code. Paste one code whole.</source>
        <translation>Las líneas del código no van juntas: algunas son de otro código. Pega un código entero.</translation>
    </message>
    <message>
        <source>This code comes from a newer version of Tabrillo, which this one cannot read.</source>
        <translation>Este código viene de una versión más reciente de Tabrillo, que esta no sabe leer.</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>nowhere</source>
        <translation>ninguna parte</translation>
    </message>
    <message>
        <source>playing field</source>
        <translation>el campo de batalla</translation>
    </message>
    <message>
        <source>%1&apos;s deck</source>
        <extracomment>%1 is a player&apos;s name.</extracomment>
        <translation>el mazo de %1</translation>
    </message>
    <message>
        <source>%1&apos;s hand</source>
        <translation>la mano de %1</translation>
    </message>
    <message>
        <source>%1&apos;s graveyard</source>
        <translation>el cementerio de %1</translation>
    </message>
    <message>
        <source>%1&apos;s exile</source>
        <translation>el exilio de %1</translation>
    </message>
    <message>
        <source>%1&apos;s face-down exile</source>
        <translation>el exilio boca abajo de %1</translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation>una carta boca abajo</translation>
    </message>
    <message>
        <source>A face-down card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation>Una carta boca abajo</translation>
    </message>
    <message>
        <source>a card</source>
        <extracomment>A card no one has seen, put face down into exile.</extracomment>
        <translation>una carta</translation>
    </message>
    <message>
        <source>A card</source>
        <extracomment>At the start of a sentence.</extracomment>
        <translation>Una carta</translation>
    </message>
    <message>
        <source>%1 removes the token %2 from the game.</source>
        <translation>%1 retira la ficha %2 del juego.</translation>
    </message>
    <message>
        <source>%1 buries %2 from hand.</source>
        <translation>%1 pone %2 de la mano en el cementerio.</translation>
    </message>
    <message>
        <source>%1 inserts a card into library from hand.</source>
        <translation>%1 mete una carta de la mano en la biblioteca.</translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and buries it.</source>
        <translation>%1 saca %2 de la biblioteca y la pone en el cementerio.</translation>
    </message>
    <message>
        <source>%1 draws a card.</source>
        <translation>%1 roba una carta.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from graveyard.</source>
        <translation>%1 devuelve %2 del cementerio a la mano.</translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from graveyard.</source>
        <translation>%1 mete %2 del cementerio en la biblioteca.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand.</source>
        <translation>%1 devuelve %2 a la mano.</translation>
    </message>
    <message>
        <source>%1 buries %2.</source>
        <translation>%1 pone %2 en el cementerio.</translation>
    </message>
    <message>
        <source>%1 returns %2 to library.</source>
        <translation>%1 devuelve %2 a la biblioteca.</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 juega %2.</translation>
    </message>
    <message>
        <source>%1 plays %2 from graveyard.</source>
        <translation>%1 juega %2 desde el cementerio.</translation>
    </message>
    <message>
        <source>%1 plays %2 from library.</source>
        <translation>%1 juega %2 desde la biblioteca.</translation>
    </message>
    <message>
        <source>%1 exiles %2.</source>
        <translation>%1 exilia %2.</translation>
    </message>
    <message>
        <source>%1 pulls %2 from library and exiles it.</source>
        <translation>%1 saca %2 de la biblioteca y la exilia.</translation>
    </message>
    <message>
        <source>%1 exiles %2 from hand.</source>
        <translation>%1 exilia %2 de la mano.</translation>
    </message>
    <message>
        <source>%1 exiles %2 from graveyard.</source>
        <translation>%1 exilia %2 del cementerio.</translation>
    </message>
    <message>
        <source>%1 turns %2 face up in exile.</source>
        <translation>%1 pone %2 boca arriba en el exilio.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down.</source>
        <translation>%1 exilia %2 boca abajo.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from library.</source>
        <translation>%1 exilia %2 boca abajo desde la biblioteca.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from hand.</source>
        <translation>%1 exilia %2 boca abajo desde la mano.</translation>
    </message>
    <message>
        <source>%1 exiles %2 face down from graveyard.</source>
        <translation>%1 exilia %2 boca abajo desde el cementerio.</translation>
    </message>
    <message>
        <source>%1 turns %2 face down in exile.</source>
        <translation>%1 pone %2 boca abajo en el exilio.</translation>
    </message>
    <message>
        <source>%1 plays %2 from exile.</source>
        <translation>%1 juega %2 desde el exilio.</translation>
    </message>
    <message>
        <source>%1 inserts %2 into library from exile.</source>
        <translation>%1 mete %2 del exilio en la biblioteca.</translation>
    </message>
    <message>
        <source>%1 returns %2 to hand from exile.</source>
        <translation>%1 devuelve %2 del exilio a la mano.</translation>
    </message>
    <message>
        <source>%1 buries %2 from exile.</source>
        <translation>%1 pone %2 del exilio en el cementerio.</translation>
    </message>
    <message>
        <source>%1 moved to %2 from %3.</source>
        <extracomment>%1 a card, %2 the place it went to, %3 the place it came from.</extracomment>
        <translation>%1 se ha movido hasta %2 desde %3.</translation>
    </message>
    <message>
        <source>%1 moved on the playing field.</source>
        <extracomment>%1 a card.</extracomment>
        <translation>%1 se ha movido en el campo de batalla.</translation>
    </message>
    <message>
        <source>%1 moved within %2.</source>
        <extracomment>%1 a card, %2 a place.</extracomment>
        <translation>%1 se ha movido dentro de %2.</translation>
    </message>
    <message>
        <source>Taps %1</source>
        <extracomment>%1 a card.</extracomment>
        <translation>Gira %1</translation>
    </message>
    <message>
        <source>Untaps %1</source>
        <translation>Endereza %1</translation>
    </message>
    <message>
        <source>%1&apos;s controller is now %2</source>
        <extracomment>%1 a card, %2 a player.</extracomment>
        <translation>%2 controla ahora %1</translation>
    </message>
    <message>
        <source>%1 life is now %2 (%3).</source>
        <extracomment>%1 a player, %2 the new life total, %3 the change (-3, 2).</extracomment>
        <translation>%1 tiene ahora %2 vidas (%3).</translation>
    </message>
    <message>
        <source>%1 counters on %2 from %3 to %4.</source>
        <extracomment>%1 a counter&apos;s name, %2 a card or player, %3 and %4 the counts before and after.</extracomment>
        <translation>Contadores de %1 sobre %2: de %3 a %4.</translation>
    </message>
    <message>
        <source>the arrow from %1 to %2.</source>
        <extracomment>%1 and %2 the card and the card or player an arrow joins.</extracomment>
        <translation>la flecha de %1 a %2.</translation>
    </message>
    <message>
        <source>removing the arrow from %1 to %2.</source>
        <translation>la retirada de la flecha de %1 a %2.</translation>
    </message>
    <message>
        <source>removing %1 arrows.</source>
        <extracomment>%1 a count of two or more.</extracomment>
        <translation>la retirada de %1 flechas.</translation>
    </message>
    <message>
        <source>showing the turn phases.</source>
        <translation>mostrar las fases del turno.</translation>
    </message>
    <message>
        <source>hiding the turn phases.</source>
        <translation>ocultar las fases del turno.</translation>
    </message>
    <message>
        <source>clearing the phase.</source>
        <translation>borrar la fase.</translation>
    </message>
    <message>
        <source>the phase set to %1.</source>
        <extracomment>%1 a phase&apos;s name.</extracomment>
        <translation>el paso a la fase %1.</translation>
    </message>
    <message>
        <source>%1 attached to %2.</source>
        <extracomment>%1 a card, %2 the card it is attached to.</extracomment>
        <translation>unir %1 a %2.</translation>
    </message>
    <message>
        <source>%1 detached from %2.</source>
        <translation>separar %1 de %2.</translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark on %1.</source>
        <translation>la marca «no se endereza» sobre %1.</translation>
    </message>
    <message>
        <source>the doesn&apos;t untap mark taken off %1.</source>
        <translation>la retirada de la marca «no se endereza» de %1.</translation>
    </message>
    <message>
        <source>the note on %1.</source>
        <translation>la nota sobre %1.</translation>
    </message>
    <message>
        <source>the note taken off %1.</source>
        <translation>la retirada de la nota de %1.</translation>
    </message>
    <message>
        <source>%1 plays a random card.</source>
        <translation>%1 juega una carta al azar.</translation>
    </message>
    <message>
        <source>%1 takes back: %2</source>
        <extracomment>%1 a player, %2 what they did, told in one of the sentences here.</extracomment>
        <translation>%1 deshace: %2</translation>
    </message>
</context>
<context>
    <name>Phases</name>
    <message>
        <source>untap</source>
        <translation>enderezar</translation>
    </message>
    <message>
        <source>upkeep</source>
        <translation>mantenimiento</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>robo</translation>
    </message>
    <message>
        <source>main</source>
        <translation>principal</translation>
    </message>
    <message>
        <source>combat</source>
        <translation>combate</translation>
    </message>
    <message>
        <source>second main</source>
        <translation>segunda principal</translation>
    </message>
    <message>
        <source>end</source>
        <translation>final</translation>
    </message>
</context>
<context>
    <name>PortMap</name>
    <message>
        <source>Asking the router to open port %1...</source>
        <translation>Pidiendo al router que abra el puerto %1...</translation>
    </message>
    <message>
        <source>The router opened port %1 at %2.</source>
        <translation>El router ha abierto el puerto %1 en %2.</translation>
    </message>
    <message>
        <source>The router did not open the port: it stopped answering.</source>
        <translation>El router no ha abierto el puerto: ha dejado de responder.</translation>
    </message>
    <message>
        <source>The router did not open the port: no router answered (UPnP and NAT-PMP may be turned off in it).</source>
        <translation>El router no ha abierto el puerto: no ha respondido ningún router (puede que UPnP y NAT-PMP estén desactivados en él).</translation>
    </message>
    <message>
        <source>The router did not open the port: it has no public internet address of its own (it is behind another router or the provider&apos;s shared address).</source>
        <translation>El router no ha abierto el puerto: no tiene una dirección pública de internet propia (está detrás de otro router o de la dirección compartida del proveedor).</translation>
    </message>
    <message>
        <source>The router did not open the port: port %1 is already forwarded to another computer; choose another port.</source>
        <translation>El router no ha abierto el puerto: el puerto %1 ya se redirige a otro ordenador; elige otro puerto.</translation>
    </message>
    <message>
        <source>The router did not open the port: it refused.</source>
        <translation>El router no ha abierto el puerto: se ha negado.</translation>
    </message>
    <message>
        <source>The router did not open the port: it refused (%2).</source>
        <translation>El router no ha abierto el puerto: se ha negado (%2).</translation>
    </message>
    <message>
        <source>The router did not open the port: it answered with an error.</source>
        <translation>El router no ha abierto el puerto: ha respondido con un error.</translation>
    </message>
    <message>
        <source>The router did not open the port: it answered with an error (%2).</source>
        <translation>El router no ha abierto el puerto: ha respondido con un error (%2).</translation>
    </message>
</context>
<context>
    <name>Reach</name>
    <message>
        <source>%1 port %2</source>
        <extracomment>%1 an address, %2 a port number.</extracomment>
        <translation>%1 puerto %2</translation>
    </message>
    <message>
        <source>%1 port %2 (through the router)</source>
        <translation>%1 puerto %2 (a través del router)</translation>
    </message>
    <message>
        <source>%1 port %2 (the router lets calls in)</source>
        <translation>%1 puerto %2 (el router deja pasar las llamadas)</translation>
    </message>
    <message>
        <source>%1 port %2 (only if your router lets calls in)</source>
        <translation>%1 puerto %2 (solo si tu router deja pasar las llamadas)</translation>
    </message>
    <message>
        <source>%1 port %2 (home network only)</source>
        <translation>%1 puerto %2 (solo en la red de casa)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>No game in progress</source>
        <translation>No hay ninguna partida en curso</translation>
    </message>
    <message>
        <source>Turn %1 (Your turn)</source>
        <translation>Turno %1 (tu turno)</translation>
    </message>
    <message>
        <source>Turn %1 (Opponent&apos;s turn)</source>
        <translation>Turno %1 (turno del rival)</translation>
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
            <numerusform>%1:%2 vidas, %n carta</numerusform>
            <numerusform>%1:%2 vidas, %n cartas</numerusform>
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
        <translation>Contadores de %2 de %1: ahora %3 (%4).</translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n %2 counters on %3 (now %4).</source>
        <comment>%1 puts %n %2 counter on %3 (now %4).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 a card, %4 the count now.</extracomment>
        <translation>
            <numerusform>%1 pone %n contador de %2 sobre %3 (ahora %4).</numerusform>
            <numerusform>%1 pone %n contadores de %2 sobre %3 (ahora %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n %2 counters from %3 (now %4).</source>
        <comment>%1 removes %n %2 counter from %3 (now %4).</comment>
        <translation>
            <numerusform>%1 quita %n contador de %2 de %3 (ahora %4).</numerusform>
            <numerusform>%1 quita %n contadores de %2 de %3 (ahora %4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gets %n %2 counters (now %3).</source>
        <comment>%1 gets %n %2 counter (now %3).</comment>
        <extracomment>%1 a player, %n how many, %2 the counter&apos;s name, %3 the count now.</extracomment>
        <translation>
            <numerusform>%1 recibe %n contador de %2 (ahora %3).</numerusform>
            <numerusform>%1 recibe %n contadores de %2 (ahora %3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %n %2 counters (now %3).</source>
        <comment>%1 loses %n %2 counter (now %3).</comment>
        <translation>
            <numerusform>%1 pierde %n contador de %2 (ahora %3).</numerusform>
            <numerusform>%1 pierde %n contadores de %2 (ahora %3).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 creates the token %2.</source>
        <translation>%1 crea la ficha %2.</translation>
    </message>
    <message>
        <source>%1 creates the token %2 (%3).</source>
        <extracomment>%3 its power and toughness, as 2/2.</extracomment>
        <translation>%1 crea la ficha %2 (%3).</translation>
    </message>
    <message>
        <source>%1 plays a card face down.</source>
        <translation>%1 juega una carta boca abajo.</translation>
    </message>
    <message>
        <source>%1 turns %2 face up.</source>
        <translation>%1 pone %2 boca arriba.</translation>
    </message>
    <message numerus="yes">
        <source>%1 looks at the top %n cards of the deck.</source>
        <comment>%1 looks at the top card of the deck.</comment>
        <translation>
            <numerusform>%1 mira la primera carta del mazo.</numerusform>
            <numerusform>%1 mira las %n primeras cartas del mazo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on top of the deck and %2 on the bottom.</source>
        <comment>%1 puts %n card on top of the deck and %2 on the bottom.</comment>
        <extracomment>%n cards go on top, %2 on the bottom.</extracomment>
        <translation>
            <numerusform>%1 pone %n carta encima del mazo y %2 debajo.</numerusform>
            <numerusform>%1 pone %n cartas encima del mazo y %2 debajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards back on top of the deck.</source>
        <comment>%1 puts %n card back on top of the deck.</comment>
        <translation>
            <numerusform>%1 devuelve %n carta encima del mazo.</numerusform>
            <numerusform>%1 devuelve %n cartas encima del mazo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 puts %n cards on the bottom of the deck.</source>
        <comment>%1 puts %n card on the bottom of the deck.</comment>
        <translation>
            <numerusform>%1 pone %n carta debajo del mazo.</numerusform>
            <numerusform>%1 pone %n cartas debajo del mazo.</numerusform>
        </translation>
    </message>
    <message>
        <source>a card</source>
        <translation>una carta</translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of the deck.</source>
        <extracomment>%1 a player, %2 a card.</extracomment>
        <translation>%1 pone %2 debajo del mazo.</translation>
    </message>
    <message>
        <source>%1 puts %2 on the bottom of %3&apos;s deck.</source>
        <extracomment>%1 a player, %2 a card, %3 the player whose deck it is.</extracomment>
        <translation>%1 pone %2 debajo del mazo de %3.</translation>
    </message>
    <message>
        <source>%1 takes a mulligan and draws no cards.</source>
        <translation>%1 hace mulligan y no roba ninguna carta.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes a mulligan and draws %n cards.</source>
        <comment>%1 takes a mulligan and draws %n card.</comment>
        <translation>
            <numerusform>%1 hace mulligan y roba %n carta.</numerusform>
            <numerusform>%1 hace mulligan y roba %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation>%1 muestra una mano vacía.</translation>
    </message>
    <message numerus="yes">
        <source>%1 reveals the hand: %2 and %n more.</source>
        <comment>%1 reveals the hand: %2 and %n more.</comment>
        <extracomment>%2 the names of the first cards, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 muestra la mano: %2 y %n más.</numerusform>
            <numerusform>%1 muestra la mano: %2 y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 reveals the hand: %2.</source>
        <extracomment>%2 the names of the cards.</extracomment>
        <translation>%1 muestra la mano: %2.</translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand: %2.</source>
        <translation>%1 muestra una carta al azar de la mano: %2.</translation>
    </message>
    <message>
        <source>%1 reveals %2.</source>
        <translation>%1 muestra %2.</translation>
    </message>
    <message>
        <source>%1 reveals a face-down card: %2.</source>
        <translation>%1 muestra una carta boca abajo: %2.</translation>
    </message>
    <message>
        <source>%1 rolls an %2-sided die: %3.</source>
        <extracomment>%1 a player, %2 the die&apos;s sides, %3 what it shows.</extracomment>
        <translation>%1 tira un dado de %2 caras: %3.</translation>
    </message>
    <message>
        <source>%1 rolls a %2-sided die: %3.</source>
        <translation>%1 tira un dado de %2 caras: %3.</translation>
    </message>
    <message>
        <source>%1 flips a coin: heads.</source>
        <translation>%1 lanza una moneda: cara.</translation>
    </message>
    <message>
        <source>%1 flips a coin: tails.</source>
        <translation>%1 lanza una moneda: cruz.</translation>
    </message>
    <message>
        <source>%1 points %2 at %3</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow points at.</extracomment>
        <translation>%1 apunta con %2 a %3</translation>
    </message>
    <message>
        <source>%1 removes the arrow from %2 to %3.</source>
        <extracomment>%1 a player, %2 a card, %3 the card or player the arrow pointed at.</extracomment>
        <translation>%1 quita la flecha de %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 removes %n arrows.</source>
        <comment>%1 removes %n arrow.</comment>
        <translation>
            <numerusform>%1 quita %n flecha.</numerusform>
            <numerusform>%1 quita %n flechas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 attaches %2 to %3</source>
        <extracomment>%1 a player, %2 the card attached, %3 the card it is attached to.</extracomment>
        <translation>%1 une %2 a %3</translation>
    </message>
    <message>
        <source>%1 detaches %2 from %3.</source>
        <translation>%1 separa %2 de %3.</translation>
    </message>
    <message>
        <source>%1 shows the turn phases.</source>
        <translation>%1 muestra las fases del turno.</translation>
    </message>
    <message>
        <source>%1 hides the turn phases.</source>
        <translation>%1 oculta las fases del turno.</translation>
    </message>
    <message>
        <source>%1 clears the phase.</source>
        <translation>%1 borra la fase.</translation>
    </message>
    <message>
        <source>%1 sets the phase to %2.</source>
        <extracomment>%1 a player, %2 a phase&apos;s name: &quot;untap&quot;, &quot;combat&quot;, ...</extracomment>
        <translation>%1 pasa a la fase %2.</translation>
    </message>
    <message>
        <source>%1 marks %2: doesn&apos;t untap.</source>
        <translation>%1 marca %2: no se endereza.</translation>
    </message>
    <message>
        <source>%1 takes the doesn&apos;t untap mark off %2.</source>
        <translation>%1 quita la marca «no se endereza» de %2.</translation>
    </message>
    <message>
        <source>%1 clears the note on %2.</source>
        <translation>%1 borra la nota de %2.</translation>
    </message>
    <message>
        <source>%1 writes a note on %2: &apos;%3&apos;</source>
        <extracomment>%1 a player, %2 a card, %3 the note as the player wrote it.</extracomment>
        <translation>%1 escribe una nota en %2: «%3»</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>There is nothing of yours to undo in this turn.</source>
        <translation>No hay nada tuyo que deshacer en este turno.</translation>
    </message>
    <message>
        <source>A shuffle cannot be undone.</source>
        <translation>No se puede deshacer un barajado.</translation>
    </message>
    <message>
        <source>That action can no longer be undone: the table has changed since.</source>
        <translation>Esa acción ya no se puede deshacer: la mesa ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>The action could not be undone.</source>
        <translation>No se ha podido deshacer la acción.</translation>
    </message>
    <message>
        <source>Making a token cannot be undone.</source>
        <translation>No se puede deshacer la creación de una ficha.</translation>
    </message>
    <message>
        <source>Playing a card face down cannot be undone.</source>
        <translation>No se puede deshacer jugar una carta boca abajo.</translation>
    </message>
    <message>
        <source>Turning a card face up cannot be undone.</source>
        <translation>No se puede deshacer poner una carta boca arriba.</translation>
    </message>
    <message>
        <source>Putting a card at the bottom of the deck cannot be undone.</source>
        <translation>No se puede deshacer poner una carta debajo del mazo.</translation>
    </message>
    <message>
        <source>Putting the deck&apos;s top cards in order cannot be undone.</source>
        <translation>No se puede deshacer ordenar las primeras cartas del mazo.</translation>
    </message>
    <message>
        <source>A mulligan cannot be undone.</source>
        <translation>No se puede deshacer un mulligan.</translation>
    </message>
    <message>
        <source>Playing a random card cannot be undone.</source>
        <translation>No se puede deshacer jugar una carta al azar.</translation>
    </message>
    <message>
        <source>A face-down card that left the field cannot be brought back face down.</source>
        <translation>Una carta boca abajo que ha salido del campo de batalla no puede volver boca abajo.</translation>
    </message>
    <message>
        <source>A token that left the field is gone and cannot be brought back.</source>
        <translation>Una ficha que ha salido del campo de batalla ha desaparecido y no puede volver.</translation>
    </message>
    <message>
        <source>A card that left the field has lost its counters and cannot be brought back with them.</source>
        <translation>Una carta que ha salido del campo de batalla ha perdido sus contadores y no puede volver con ellos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be undone.</source>
        <translation>«%1» no se puede deshacer.</translation>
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
        <translation>Uso: tabctl [--name NOMBREBUS | --pid PID] ORDEN [ARGUMENTOS]
Lee y maneja un programa Tabrillo en marcha a través del bus de sesión de D-Bus.

  list                     los programas en marcha (* marca el que se alcanza por defecto)
  table [--json]           jugadores, vidas, turno, la fase del turno y las flechas, y las
                           cartas de cada lugar (un exilio en cuanto tiene una)
  exec LINE...             ejecuta una línea de órdenes como lo haría el jugador local; un
                           texto con saltos de línea se ejecuta como una línea cada uno
  exec -                   ejecuta en orden las líneas de órdenes leídas de la entrada estándar
  card CID                 el nombre de la carta CID
  log                      el registro de la partida
  state                    estado de la conexión y de la partida
  listen PORT              espera una llamada por internet en PORT (0: cualquier puerto libre)
  call HOST PORT           llama a HOST en PORT; HOST puede ser una invitación pegada entera
  reply TEXT               mientras se espera: el código de respuesta que devolvió quien llama
  modem PORT               abre el puerto de módem 1-4
  modem-connected          los módems están conectados
  solitaire NAME DECKFILE  empieza una partida en solitario
  headtohead NAME DECKFILE empieza una partida cara a cara por la conexión
  cancel                   termina una llamada o una espera en curso
  disconnect               termina la conexión
  undo                     deshace tu última acción de este turno, como Partida &gt; Deshacer

  --name NOMBREBUS         habla con el programa de ese nombre de bus
  --pid PID                habla con el programa de ese número de proceso
  -h, --help               muestra este texto
  --version                muestra la versión

Un DECKFILE relativo se toma de la carpeta en la que se ejecuta tabctl.
Sin --name ni --pid, tabctl habla con org.tabrillo.Tabrillo.

Estado de salida: 0 si todo va bien; 1 si ningún programa responde o falla una llamada (entre
ellas, un archivo de mazo que no se puede leer); 2 si la línea de órdenes es incorrecta (se dice
antes de llegar al bus).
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
        <translation>Uso: tabrillo-carddb build ORIGEN.txt SALIDA.dat
     tabrillo-carddb import-json CARTAS.json SALIDA.dat
     tabrillo-carddb import-cockatrice [--replace] CARTAS.xml SALIDA.dat
     tabrillo-carddb dump BASEDATOS.dat
Crea archivos de base de datos de cartas y muestra lo que contienen.

  build              compila un texto fuente de cartas en una base de datos de cartas
  import-json        convierte una lista de cartas en JSON en una base de datos de cartas
  import-cockatrice  convierte una base de datos de cartas cards.xml (versión 3 o 4); cada
                     carta que no se puede guardar se indica con su línea y el motivo
    --replace        sobrescribe SALIDA.dat si ya existe (nunca la base de datos que viene
                     con el programa)
  dump               muestra una base de datos de cartas como texto fuente de cartas
  -h, --help         muestra este texto
  --version          muestra la versión

Estado de salida: 0 si todo va bien, 1 si un archivo no se puede leer o escribir, 2 si la
línea de órdenes es incorrecta.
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
        <translation>Uso: tabrillo-replay --record ARCHIVO [--db CARDINFO.DAT] [--dump]
     tabrillo-replay --verify ARCHIVO
     tabrillo-replay --player1 NOMBRE ARCHIVOMAZO [--player2 NOMBRE ARCHIVOMAZO]
                     [--local-pid 1|2] [--db CARDINFO.DAT] [--dump]

Con --record, prepara la mesa tal como empezó la partida grabada y ejecuta cada línea de la
grabación ARCHIVO (un archivo .tabrec, como los que Tabrillo escribe para cada partida). Si
no, prepara una mesa como partida en curso en el turno 1 con los mazos cargados (primero el
del jugador 1) y ejecuta las líneas de órdenes leídas de la entrada estándar. En ambos casos
el registro de la partida va a la salida estándar, cada línea como &quot;@ &quot; + texto + CR LF.

  --record ARCHIVO         la grabación que se reproduce; una grabación dañada o cortada se
                           reproduce hasta su última línea completa, la salida de errores
                           dice dónde se detuvo y el estado de salida es 1
  --verify ARCHIVO         comprueba cada resultado al azar de la grabación ARCHIVO: cada uno
                           debe salir de las aportaciones con las que ambos programas se
                           comprometieron antes de revelar ninguna; indica el primero que no
  --player1 NOMBRE ARCHIVOMAZO
                           el nombre y el archivo de mazo (.dec) del jugador 1
  --player2 NOMBRE ARCHIVOMAZO
                           los del jugador 2; sin esta opción la partida es en solitario
  --local-pid N            el jugador de esta mesa, 1 (por defecto) o 2
  --db ARCHIVO             base de datos de cartas; sin ella, una grabación se reproduce con
                           el cardinfo.dat que hay junto a este programa, y la entrada
                           estándar con todas las cartas desconocidas
  --dump                   tras la última línea, muestra la mesa como una línea de JSON, tal
                           como la da Dump de la interfaz de automatización (los jugadores y
                           sus contadores; cada carta con su lugar, sus indicadores de girada
                           y boca abajo, los datos de ficha y los contadores; las cartas boca
                           abajo sin nombre)
  -h, --help               muestra este texto
  --version                muestra la versión

Estado de salida: 0 si se ejecutaron todas las líneas (con --verify: si la partida compartió
el azar y cada resultado al azar se sigue); 1 si un archivo no se puede usar, una grabación
se detiene antes de su final o (--verify) un resultado al azar no se sigue o no se compartió;
2 si la línea de órdenes es incorrecta.
</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaContext</name>
    <message>
        <source>You are not the card&apos;s controller. You may not manipulate it.</source>
        <translation>No controlas esta carta. No puedes manipularla.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaFieldAccessible</name>
    <message>
        <source>a face-down card</source>
        <translation>una carta boca abajo</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jugador %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>controlled by %1</source>
        <translation>controlada por %1</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>en %1, %2</translation>
    </message>
    <message>
        <source>counters: </source>
        <translation>contadores: </translation>
    </message>
    <message>
        <source>doesn&apos;t untap</source>
        <translation>no se endereza</translation>
    </message>
    <message>
        <source>attached to %1</source>
        <translation>unida a %1</translation>
    </message>
    <message>
        <source>carries %1</source>
        <translation>lleva %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 points it at %2</source>
        <translation>%1 apunta con ella a %2</translation>
    </message>
    <message>
        <source>%1 points %2 at it</source>
        <translation>%1 apunta con %2 a ella</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Counters: </source>
        <translation>Contadores: </translation>
    </message>
    <message>
        <source>Tapped</source>
        <translation>Girada</translation>
    </message>
    <message>
        <source>Doesn&apos;t untap</source>
        <translation>No se endereza</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
</context>
<context>
    <name>tabrillo::ArenaMenus</name>
    <message>
        <source>Player &amp;Counters...</source>
        <translation>&amp;Contadores del jugador...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nueva partida...</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation>&amp;Guardar registro como...</translation>
    </message>
    <message>
        <source>Open Game &amp;Record...</source>
        <translation>Abrir g&amp;rabación de partida...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Draw Card</source>
        <translation>&amp;Robar carta</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Siguiente turno</translation>
    </message>
    <message>
        <source>&amp;Untap Your Permanents</source>
        <translation>&amp;Enderezar tus permanentes</translation>
    </message>
    <message>
        <source>Set &amp;Life...</source>
        <translation>Fijar &amp;vidas...</translation>
    </message>
    <message>
        <source>Play &amp;Random Card</source>
        <translation>Jugar carta al &amp;azar</translation>
    </message>
    <message>
        <source>Shuffle Dec&amp;k</source>
        <translation>&amp;Barajar mazo</translation>
    </message>
    <message>
        <source>Send &amp;Message...</source>
        <translation>Enviar &amp;mensaje...</translation>
    </message>
    <message>
        <source>&amp;Interrupt</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <source>Und&amp;o</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Create &amp;Token...</source>
        <translation>Crear &amp;ficha...</translation>
    </message>
    <message>
        <source>&amp;Player Counters...</source>
        <translation>Contadores del &amp;jugador...</translation>
    </message>
    <message>
        <source>Look at Top &amp;Cards...</source>
        <translation>Mirar las primeras &amp;cartas...</translation>
    </message>
    <message>
        <source>Re&amp;veal Hand</source>
        <translation>Mostrar la ma&amp;no</translation>
    </message>
    <message>
        <source>Reveal R&amp;andom Card</source>
        <translation>Mostrar carta al a&amp;zar</translation>
    </message>
    <message>
        <source>Mulli&amp;gan</source>
        <translation>Mulli&amp;gan</translation>
    </message>
    <message>
        <source>Roll Di&amp;e...</source>
        <translation>&amp;Tirar dado...</translation>
    </message>
    <message>
        <source>&amp;Flip Coin</source>
        <translation>Lanzar m&amp;oneda</translation>
    </message>
    <message>
        <source>E&amp;xile Top Card of Deck</source>
        <translation>E&amp;xiliar la primera carta del mazo</translation>
    </message>
    <message>
        <source>Exile Top Card Face Do&amp;wn</source>
        <translation>Exi&amp;liar la primera carta boca abajo</translation>
    </message>
    <message>
        <source>Remove Arrow&amp;s</source>
        <translation>Quitar flec&amp;has</translation>
    </message>
    <message>
        <source>Turn P&amp;hases</source>
        <translation>Fases del t&amp;urno</translation>
    </message>
    <message>
        <source>&amp;Show Turn Phases</source>
        <translation>&amp;Mostrar las fases del turno</translation>
    </message>
    <message>
        <source>&amp;Next Phase</source>
        <translation>Fase &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Phase</source>
        <translation>Fase &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Connection Manager...</source>
        <translation>Gestor de &amp;conexiones...</translation>
    </message>
    <message>
        <source>&amp;Deck Editor...</source>
        <translation>&amp;Editor de mazos...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ajustes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;Starting a Game...</source>
        <translation>&amp;Empezar una partida...</translation>
    </message>
    <message>
        <source>&amp;Playing the Game...</source>
        <translation>&amp;Jugar la partida...</translation>
    </message>
    <message>
        <source>&amp;About Tabrillo...</source>
        <translation>&amp;Acerca de Tabrillo...</translation>
    </message>
    <message>
        <source>Tabrillo version 0.08</source>
        <translation>Tabrillo versión 0.08</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tap</source>
        <translation>Gir&amp;ar</translation>
    </message>
    <message>
        <source>&amp;Switch controller</source>
        <translation>Cam&amp;biar controlador</translation>
    </message>
    <message>
        <source>&amp;Bury</source>
        <translation>Al &amp;cementerio</translation>
    </message>
    <message>
        <source>Return to &amp;Hand</source>
        <translation>A &amp;la mano</translation>
    </message>
    <message>
        <source>Return to Top Of &amp;Deck</source>
        <translation>Encima del ma&amp;zo</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>&amp;Ver carta...</translation>
    </message>
    <message>
        <source>Switch &amp;Card Size</source>
        <translation>Cambiar &amp;tamaño de carta</translation>
    </message>
    <message>
        <source>Turn &amp;Face Up</source>
        <translation>Pone&amp;r boca arriba</translation>
    </message>
    <message>
        <source>&amp;Peek at Card...</source>
        <translation>M&amp;irar carta...</translation>
    </message>
    <message>
        <source>&amp;Reveal to Opponent</source>
        <translation>&amp;Mostrar al rival</translation>
    </message>
    <message>
        <source>Return to Botto&amp;m Of Deck</source>
        <translation>&amp;Debajo del mazo</translation>
    </message>
    <message>
        <source>Exi&amp;le Face Down</source>
        <translation>Exiliar boca aba&amp;jo</translation>
    </message>
    <message>
        <source>Po&amp;int at...</source>
        <translation>A&amp;puntar a...</translation>
    </message>
    <message>
        <source>Point at Pla&amp;yer</source>
        <translation>Apuntar a ju&amp;gador</translation>
    </message>
    <message>
        <source>Remove Arro&amp;ws</source>
        <translation>&amp;Quitar flechas</translation>
    </message>
    <message>
        <source>&amp;Attach to...</source>
        <translation>&amp;Unir a...</translation>
    </message>
    <message>
        <source>Mar&amp;k as Doesn&apos;t Untap</source>
        <translation>Marcar como «no &amp;se endereza»</translation>
    </message>
    <message>
        <source>&amp;Note...</source>
        <translation>Escribir &amp;nota...</translation>
    </message>
    <message>
        <source>&amp;Add Counter...</source>
        <translation>&amp;Añadir contador...</translation>
    </message>
    <message>
        <source>&amp;Remove Counter...</source>
        <translation>&amp;Quitar contador...</translation>
    </message>
    <message>
        <source>&amp;Set Counter...</source>
        <translation>&amp;Fijar contadores...</translation>
    </message>
    <message>
        <source>Play &amp;Face Down</source>
        <translation>Jugar boca &amp;abajo</translation>
    </message>
    <message>
        <source>Exile Face Do&amp;wn</source>
        <translation>Exiliar boca aba&amp;jo</translation>
    </message>
    <message>
        <source>Turn Face &amp;Up in Exile</source>
        <translation>Pone&amp;r boca arriba en el exilio</translation>
    </message>
    <message>
        <source>Turn Face Do&amp;wn in Exile</source>
        <translation>&amp;Poner boca abajo en el exilio</translation>
    </message>
    <message>
        <source>&amp;Untap</source>
        <translation>Enderez&amp;ar</translation>
    </message>
    <message>
        <source>Player &amp;%1: %2</source>
        <translation>Jugador &amp;%1: %2</translation>
    </message>
    <message>
        <source>Add a %1 Counter (now %2)</source>
        <translation>Añadir un contador de %1 (ahora %2)</translation>
    </message>
    <message>
        <source>Remove a %1 Counter</source>
        <translation>Quitar un contador de %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xile</source>
        <translation>E&amp;xiliar</translation>
    </message>
    <message>
        <source>D&amp;etach</source>
        <translation>S&amp;eparar</translation>
    </message>
    <message>
        <source>C&amp;ounters</source>
        <translation>C&amp;ontadores</translation>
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
        <translation>, sin coste</translation>
    </message>
    <message>
        <source>, cost </source>
        <translation>, coste </translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>Your graveyard</source>
        <translation>Tu cementerio</translation>
    </message>
    <message>
        <source>Opponent&apos;s graveyard</source>
        <translation>Cementerio del rival</translation>
    </message>
    <message>
        <source>Your exile</source>
        <translation>Tu exilio</translation>
    </message>
    <message>
        <source>Your face-down exile</source>
        <translation>Tu exilio boca abajo</translation>
    </message>
    <message>
        <source>Opponent&apos;s exile</source>
        <translation>Exilio del rival</translation>
    </message>
    <message>
        <source>Opponent&apos;s face-down exile</source>
        <translation>Exilio boca abajo del rival</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardMarks</name>
    <message>
        <source>Token</source>
        <translation>Ficha</translation>
    </message>
</context>
<context>
    <name>tabrillo::CardPainter</name>
    <message>
        <source>Tapped</source>
        <translation>Girada</translation>
    </message>
    <message>
        <source>The card border picture %1 was not found.</source>
        <translation>No se ha encontrado la imagen de marco de carta %1.</translation>
    </message>
    <message>
        <source>The card border picture %1 cannot be read: %2.</source>
        <translation>No se puede leer la imagen de marco de carta %1: %2.</translation>
    </message>
    <message>
        <source>The card border picture %1 is %2 x %3 pixels; it must be at least %4 x %5.</source>
        <translation>La imagen de marco de carta %1 mide %2 x %3 píxeles; debe medir al menos %4 x %5.</translation>
    </message>
</context>
<context>
    <name>tabrillo::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Speak LANG (de, en, es, fr), whatever the system and the settings say.</source>
        <translation>Habla en IDIOMA (de, en, es, fr), digan lo que digan el sistema y los ajustes.</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Extensions to offer: all, none, names, -name.</source>
        <translation>Extensiones que ofrecer: all, none, nombres, -nombre.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Offer none: talk as a plain program.</source>
        <translation>No ofrecer ninguna: hablar como un programa sencillo.</translation>
    </message>
    <message>
        <source>Usage: tabrillo [OPTION]... [FILE]
Tabrillo, a table for a collectible fantasy card game: two players at their own
computers, over the internet or a modem line, or one player alone.

FILE is a deck file (.dec), which opens in the deck editor, or a game record
(.tabrec), which opens in a replay window.

Options:
</source>
        <translation>Uso: tabrillo [OPCIÓN]... [ARCHIVO]
Tabrillo, una mesa para un juego de cartas coleccionables de fantasía: dos jugadores
en sus propios ordenadores, por internet o por una línea de módem, o un jugador solo.

ARCHIVO es un archivo de mazo (.dec), que se abre en el editor de mazos, o una
grabación de partida (.tabrec), que se abre en una ventana de repetición.

Opciones:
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
Entorno:
  TABRILLO_EXTENSIONS=LIST     como --extensions=LIST, salvo que una opción diga otra cosa
  TABRILLO_PORT_MAPPING=0      no pedir nunca al router de casa que abra el puerto de escucha
  TABRILLO_COMM1..TABRILLO_COMM4  los dispositivos de los puertos de módem 1 a 4
                               (/dev/ttyS0../dev/ttyS3)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  el idioma, salvo que --lang o los ajustes
                               elijan uno

Estado de salida: 0 si se cerró la ventana, 1 si no se puede usar un archivo, 2 si la
línea de órdenes es incorrecta.
</translation>
    </message>
    <message>
        <source>Try &apos;tabrillo --help&apos; for more information.</source>
        <translation>Prueba «tabrillo --help» para más información.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>a game record larger than %1 MiB is not read</source>
        <translation>no se lee una grabación de partida de más de %1 MiB</translation>
    </message>
    <message>
        <source>a deck file larger than %1 MiB is not read</source>
        <translation>no se lee un archivo de mazo de más de %1 MiB</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>demasiados argumentos</translation>
    </message>
    <message>
        <source>an argument is longer than %1 characters</source>
        <translation>un argumento tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>one file at most, not %1</source>
        <translation>un archivo como mucho, no %1</translation>
    </message>
</context>
<context>
    <name>tabrillo::DeckStatsPanel</name>
    <message>
        <source>Cost curve of the spells</source>
        <translation>Curva de coste de los hechizos</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Lands and spells</source>
        <translation>Tierras y hechizos</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>%1+</source>
        <translation>%1+</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Tierras</translation>
    </message>
    <message>
        <source>Spells</source>
        <translation>Hechizos</translation>
    </message>
    <message>
        <source>Unknown cards</source>
        <translation>Cartas desconocidas</translation>
    </message>
    <message>
        <source>Average cost of the spells: %1</source>
        <translation>Coste medio de los hechizos: %1</translation>
    </message>
    <message>
        <source>Average cost of the spells: no spells yet</source>
        <translation>Coste medio de los hechizos: aún no hay hechizos</translation>
    </message>
</context>
<context>
    <name>tabrillo::DrawOddsPanel</name>
    <message>
        <source>At least 1</source>
        <translation>Al menos 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Al menos 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Al menos 3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Chance of drawin&amp;g:</source>
        <translation>Probabilidad de ro&amp;bar:</translation>
    </message>
    <message>
        <source>On the draw</source>
        <translation>Robando primero</translation>
    </message>
    <message>
        <source>On the play</source>
        <translation>Empezando</translation>
    </message>
    <message>
        <source>Lands</source>
        <translation>Tierras</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartas</translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation>El mazo está vacío.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of the deck&apos;s %n cards.</source>
        <translation>
            <numerusform>%1: %2 de la %n carta del mazo.</numerusform>
            <numerusform>%1: %2 de las %n cartas del mazo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opening hand (%n cards)</source>
        <translation>
            <numerusform>Mano inicial (%n carta)</numerusform>
            <numerusform>Mano inicial (%n cartas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>By turn %1 (%n cards)</source>
        <translation>
            <numerusform>Hasta el turno %1 (%n carta)</numerusform>
            <numerusform>Hasta el turno %1 (%n cartas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::FieldInput</name>
    <message>
        <source>the face-down card</source>
        <translation>la carta boca abajo</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
</context>
<context>
    <name>tabrillo::GameCommands</name>
    <message>
        <source>You may advance to the next turn only when it&apos;s your turn.</source>
        <translation>Solo puedes pasar al siguiente turno cuando es tu turno.</translation>
    </message>
    <message>
        <source>Enter new life points.</source>
        <translation>Introduce los nuevos puntos de vida.</translation>
    </message>
    <message>
        <source>Enter message to be sent to opponent.</source>
        <translation>Escribe el mensaje para el rival.</translation>
    </message>
</context>
<context>
    <name>tabrillo::HelpWindow</name>
    <message>
        <source>Tabrillo Help</source>
        <translation>Ayuda de Tabrillo</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>tabrillo::IceLink</name>
    <message>
        <source>Finding the routes to this computer...</source>
        <translation>Buscando las rutas hasta este ordenador...</translation>
    </message>
    <message>
        <source>This is a reply code: the player who waits for the call pastes it. Paste your friend&apos;s invitation here.</source>
        <translation>Esto es un código de respuesta: lo pega el jugador que espera la llamada. Pega aquí la invitación de tu amigo.</translation>
    </message>
    <message>
        <source>The invitation&apos;s code expired %1 ago. Ask your friend for a new invitation.</source>
        <translation>El código de la invitación caducó hace %1. Pide a tu amigo una invitación nueva.</translation>
    </message>
    <message>
        <source>This is an invitation code, not a reply: paste the reply code your friend sent back.</source>
        <translation>Esto es un código de invitación, no una respuesta: pega el código de respuesta que te devolvió tu amigo.</translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation>No hay ninguna espera en curso para esta respuesta.</translation>
    </message>
    <message>
        <source>This reply answers the code of an earlier wait, not this one. Send your friend the invitation shown now and paste the reply to it.</source>
        <translation>Esta respuesta corresponde al código de una espera anterior, no a esta. Envía a tu amigo la invitación que se muestra ahora y pega la respuesta a ella.</translation>
    </message>
    <message>
        <source>A reply was pasted already; the connection is being made.</source>
        <translation>Ya se ha pegado una respuesta; se está estableciendo la conexión.</translation>
    </message>
    <message>
        <source>Wait until your own code is shown, then paste the reply again.</source>
        <translation>Espera a que se muestre tu propio código y vuelve a pegar la respuesta.</translation>
    </message>
    <message>
        <source>Asking the router to open a port for the code route...</source>
        <translation>Pidiendo al router que abra un puerto para la ruta del código...</translation>
    </message>
    <message>
        <source>Waiting for your friend&apos;s reply code...</source>
        <translation>Esperando el código de respuesta de tu amigo...</translation>
    </message>
    <message>
        <source>The last code expired; this is a new one.</source>
        <translation>El último código ha caducado; este es uno nuevo.</translation>
    </message>
    <message>
        <source>The code expired before the connection was made. Ask your friend for a new invitation.</source>
        <translation>El código caducó antes de establecer la conexión. Pide a tu amigo una invitación nueva.</translation>
    </message>
    <message>
        <source>Connected directly in the home network.</source>
        <translation>Conectado directamente en la red de casa.</translation>
    </message>
    <message>
        <source>Connected directly through your routers.</source>
        <translation>Conectado directamente a través de vuestros routers.</translation>
    </message>
    <message>
        <source>Connected through the relay at %1.</source>
        <translation>Conectado a través del relé en %1.</translation>
    </message>
    <message>
        <source>Connected through your friend&apos;s relay at %1.</source>
        <translation>Conectado a través del relé de tu amigo en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Trying %n routes...</source>
        <translation>
            <numerusform>Probando %n ruta...</numerusform>
            <numerusform>Probando %n rutas...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabrillo::Languages</name>
    <message>
        <source>There is no translation into &quot;%1&quot;; the system&apos;s language is used.</source>
        <translation>No hay traducción a «%1»; se usa el idioma del sistema.</translation>
    </message>
    <message>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation>No se puede leer la traducción %1; el programa habla en inglés.</translation>
    </message>
</context>
<context>
    <name>tabrillo::LinkKeeper</name>
    <message>
        <source>The game is held, and nobody is waiting for a call or calling. Connect again from the Connection Manager to resume it.</source>
        <translation>La partida está en pausa y nadie espera una llamada ni llama. Vuelve a conectar desde el gestor de conexiones para reanudarla.</translation>
    </message>
    <message>
        <source>Paste your friend&apos;s new invitation in Connect via Internet... to go on.</source>
        <translation>Pega la nueva invitación de tu amigo en «Conectar por internet...» para continuar.</translation>
    </message>
    <message>
        <source>Calling again in %1 s...</source>
        <translation>Volviendo a llamar en %1 s...</translation>
    </message>
    <message>
        <source>Stopped calling; connect again from the Connection Manager.</source>
        <translation>Se ha dejado de llamar; vuelve a conectar desde el gestor de conexiones.</translation>
    </message>
    <message>
        <source>Listening again in %1 s...</source>
        <translation>Volviendo a escuchar en %1 s...</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>Llamando...</translation>
    </message>
    <message>
        <source>Waiting on port %1 for the opponent to call again...</source>
        <translation>Esperando en el puerto %1 a que el rival vuelva a llamar...</translation>
    </message>
    <message>
        <source>Stopped; connect again from the Connection Manager.</source>
        <translation>Detenido; vuelve a conectar desde el gestor de conexiones.</translation>
    </message>
</context>
<context>
    <name>tabrillo::LogFile</name>
    <message>
        <source>Save Log As</source>
        <translation>Guardar registro como</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt|All files (*)|*</source>
        <translation>Archivos de texto (*.txt)|*.txt|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>The log could not be saved.
%1</source>
        <translation>No se ha podido guardar el registro.
%1</translation>
    </message>
</context>
<context>
    <name>tabrillo::NetReach</name>
    <message>
        <source>Your friend can call you at the address in the invitation. The code in it is for when that call does not go through: then your friend sends you a reply code to paste below.</source>
        <translation>Tu amigo puede llamarte a la dirección de la invitación. El código que lleva es para cuando esa llamada no llegue: entonces tu amigo te envía un código de respuesta que pegas abajo.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet, so use the code route: send the invitation with its code, and paste below the reply code your friend sends back. If no route works, add a relay in Settings.</source>
        <translation>Ninguna de tus direcciones es accesible desde internet, así que usa la ruta del código: envía la invitación con su código y pega abajo el código de respuesta que te devuelva tu amigo. Si ninguna ruta funciona, añade un relé en Ajustes.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet. Use the code route to reach a friend in your home network; to reach one across the internet, add a STUN server, and for the hardest routers a relay, in Settings. Or let your friend wait for the call and you call.</source>
        <translation>Ninguna de tus direcciones es accesible desde internet. Usa la ruta del código para llegar a un amigo en tu red de casa; para llegar a uno a través de internet, añade un servidor STUN en Ajustes y, para los routers más difíciles, un relé. O deja que tu amigo espere la llamada y llama tú.</translation>
    </message>
    <message>
        <source>No address of yours can be reached from the internet yet, so there is no invitation to send. Let your friend wait for the call and you call.</source>
        <translation>Todavía ninguna de tus direcciones es accesible desde internet, así que no hay invitación que enviar. Deja que tu amigo espere la llamada y llama tú.</translation>
    </message>
</context>
<context>
    <name>tabrillo::PhaseBar</name>
    <message>
        <source>Turn phases</source>
        <translation>Fases del turno</translation>
    </message>
</context>
<context>
    <name>tabrillo::ProgramStart</name>
    <message>
        <source>Settings: %1.</source>
        <translation>Ajustes: %1.</translation>
    </message>
    <message>
        <source>Remove that file to go back to the card database that comes with Tabrillo.</source>
        <translation>Borra ese archivo para volver a la base de datos de cartas que trae Tabrillo.</translation>
    </message>
    <message>
        <source>Its damaged cards show as unknown.</source>
        <translation>Sus cartas dañadas aparecen como desconocidas.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReachPanel</name>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>Copiar &amp;invitación</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy Re&amp;ply</source>
        <translation>Copiar res&amp;puesta</translation>
    </message>
    <message>
        <source>Ask the &amp;router to open the port</source>
        <translation>Pedir al &amp;router que abra el puerto</translation>
    </message>
    <message>
        <source>Your friend can call you at:</source>
        <translation>Tu amigo puede llamarte en:</translation>
    </message>
    <message>
        <source>Send your friend this in&amp;vitation:</source>
        <translation>Envía a tu amigo esta in&amp;vitación:</translation>
    </message>
    <message>
        <source>Paste your friend&apos;s reply co&amp;de here:</source>
        <translation>Pega aquí el có&amp;digo de respuesta de tu amigo:</translation>
    </message>
    <message>
        <source>&amp;Use Reply</source>
        <translation>&amp;Usar respuesta</translation>
    </message>
    <message>
        <source>Send your friend this reply code:</source>
        <translation>Envía a tu amigo este código de respuesta:</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Aj&amp;ustes...</translation>
    </message>
    <message>
        <source>Turned off for this run (TABRILLO_PORT_MAPPING=0).</source>
        <translation>Desactivado en esta ejecución (TABRILLO_PORT_MAPPING=0).</translation>
    </message>
    <message>
        <source>The code works until %1.</source>
        <translation>El código vale hasta %1.</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayPlayback</name>
    <message>
        <source>The record cannot be read beyond line %1: %2.</source>
        <translation>No se puede leer la grabación a partir de la línea %1: %2.</translation>
    </message>
    <message>
        <source>Going to line %1 of %2...</source>
        <translation>Yendo a la línea %1 de %2...</translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation>Línea %1 de %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
</context>
<context>
    <name>tabrillo::ReplayWindows</name>
    <message>
        <source>Open Game Record</source>
        <translation>Abrir grabación de partida</translation>
    </message>
    <message>
        <source>Game records|*.tabrec|All files|*.*</source>
        <translation>Grabaciones de partida|*.tabrec|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>The game record could not be opened.
%1</source>
        <translation>No se ha podido abrir la grabación de partida.
%1</translation>
    </message>
</context>
<context>
    <name>tabrillo::RouteSettings</name>
    <message>
        <source>no secret store</source>
        <translation>sin almacén de secretos</translation>
    </message>
    <message>
        <source>Internet Settings</source>
        <translation>Ajustes de internet</translation>
    </message>
    <message>
        <source>&amp;STUN servers:</source>
        <translation>Servidores &amp;STUN:</translation>
    </message>
    <message>
        <source>stun.example.org:3478, 192.0.2.5</source>
        <translation>stun.example.org:3478, 192.0.2.5</translation>
    </message>
    <message>
        <source>&amp;Relay (TURN) server:</source>
        <translation>Servidor de &amp;retransmisión (TURN):</translation>
    </message>
    <message>
        <source>Relay &amp;user:</source>
        <translation>&amp;Usuario del relé:</translation>
    </message>
    <message>
        <source>Relay &amp;password:</source>
        <translation>&amp;Contraseña del relé:</translation>
    </message>
    <message>
        <source>(kept; type to change it)</source>
        <translation>(guardada; escribe para cambiarla)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not a server: %1.</source>
        <translation>No es un servidor: %1.</translation>
    </message>
    <message>
        <source>A relay needs the user name its operator gave you.</source>
        <translation>Un relé necesita el nombre de usuario que te dio su operador.</translation>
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
        <translation>&amp;Nueva mano</translation>
    </message>
    <message>
        <source>Shuffle the whole deck and draw seven cards</source>
        <translation>Baraja todo el mazo y roba siete cartas</translation>
    </message>
    <message>
        <source>Draw Anoth&amp;er</source>
        <translation>Robar &amp;otra</translation>
    </message>
    <message>
        <source>Draw one more card from the library</source>
        <translation>Roba una carta más de la biblioteca</translation>
    </message>
    <message>
        <source>Mu&amp;lligan</source>
        <translation>Mu&amp;lligan</translation>
    </message>
    <message>
        <source>Shuffle the hand back and draw one card fewer</source>
        <translation>Baraja la mano de vuelta y roba una carta menos</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>Sample hand</source>
        <translation>Mano de prueba</translation>
    </message>
    <message>
        <source>Add cards to the deck, then press New Hand to draw seven.</source>
        <translation>Añade cartas al mazo y pulsa «Nueva mano» para robar siete.</translation>
    </message>
    <message>
        <source>Press New Hand to draw seven cards from the deck.</source>
        <translation>Pulsa «Nueva mano» para robar siete cartas del mazo.</translation>
    </message>
    <message>
        <source>In hand: %1. Left in the library: %2. Mulligans: %3.</source>
        <translation>En la mano: %1. Quedan en la biblioteca: %2. Mulligans: %3.</translation>
    </message>
    <message>
        <source>The deck has changed since this hand was drawn.</source>
        <translation>El mazo ha cambiado desde que se robó esta mano.</translation>
    </message>
    <message>
        <source>Card %1 of the hand</source>
        <translation>Carta %1 de la mano</translation>
    </message>
    <message>
        <source>Card %1, drawn after the hand</source>
        <translation>Carta %1, robada después de la mano</translation>
    </message>
    <message>
        <source>The deck is empty.</source>
        <translation>El mazo está vacío.</translation>
    </message>
</context>
<context>
    <name>tabrillo::Settings</name>
    <message>
        <source>the settings file %1 %2; it is kept as %3 and the settings start afresh</source>
        <translation>el archivo de ajustes %1 %2; se guarda como %3 y los ajustes empiezan de cero</translation>
    </message>
    <message>
        <source>is a symbolic link, which is left as it is</source>
        <translation>es un enlace simbólico, que se deja como está</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 %2; nothing is remembered this run</source>
        <translation>el archivo de ajustes %1 %2; en esta ejecución no se recuerda nada</translation>
    </message>
    <message>
        <source>is larger than %1 KiB</source>
        <translation>ocupa más de %1 KiB</translation>
    </message>
    <message>
        <source>is not a settings file</source>
        <translation>no es un archivo de ajustes</translation>
    </message>
    <message>
        <source>is malformed</source>
        <translation>está mal formado</translation>
    </message>
    <message>
        <source>the settings cannot be saved to %1</source>
        <translation>no se pueden guardar los ajustes en %1</translation>
    </message>
</context>
<context>
    <name>tabrillo::TableActionCommands</name>
    <message>
        <source>Counters on %1</source>
        <translation>Contadores sobre %1</translation>
    </message>
    <message>
        <source>How many cards from the top of your deck do you look at?</source>
        <translation>¿Cuántas cartas de la parte superior de tu mazo miras?</translation>
    </message>
    <message>
        <source>Enter a number from 1 to %1.</source>
        <translation>Introduce un número del 1 al %1.</translation>
    </message>
    <message>
        <source>How many sides has the die?</source>
        <translation>¿Cuántas caras tiene el dado?</translation>
    </message>
    <message>
        <source>Enter a number from 2 to %1.</source>
        <translation>Introduce un número del 2 al %1.</translation>
    </message>
    <message>
        <source>the face-down card</source>
        <translation>la carta boca abajo</translation>
    </message>
    <message>
        <source>Note on %1 (at most %2 characters, empty to clear it):</source>
        <translation>Nota sobre %1 (como mucho %2 caracteres, vacía para borrarla):</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters.</source>
        <translation>Una nota admite como mucho %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>tabrillo::TableDialogs</name>
    <message>
        <source>Opponent at %1 port %2</source>
        <translation>Rival en %1, puerto %2</translation>
    </message>
    <message>
        <source>Modem on %1</source>
        <translation>Módem en %1</translation>
    </message>
    <message>
        <source>Listening on port %1</source>
        <translation>Escuchando en el puerto %1</translation>
    </message>
    <message>
        <source>Comm errors: %1</source>
        <translation>Errores de comunicación: %1</translation>
    </message>
    <message>
        <source>The opponent</source>
        <translation>El rival</translation>
    </message>
    <message>
        <source>You can go on with one table for both: send yours, and %1 can take it. Or give this game up and start a new one.</source>
        <translation>Podéis seguir con una sola mesa para los dos: envía la tuya y %1 puede aceptarla. O abandona esta partida y empieza una nueva.</translation>
    </message>
    <message>
        <source>&amp;Send My Table</source>
        <translation>&amp;Enviar mi mesa</translation>
    </message>
    <message>
        <source>&amp;Give Up the Game</source>
        <translation>&amp;Abandonar la partida</translation>
    </message>
    <message>
        <source>%1 offers to go on with the table as it is on %1&apos;s side.

Take it for both of you?</source>
        <translation>%1 ofrece seguir con la mesa tal como está en el lado de %1.

¿Aceptarla para los dos?</translation>
    </message>
    <message>
        <source>Relay Password</source>
        <translation>Contraseña del relé</translation>
    </message>
    <message>
        <source>The password for the relay in the settings (it is not kept):</source>
        <translation>La contraseña del relé de los ajustes (no se guarda):</translation>
    </message>
    <message>
        <source>

Start a new game?</source>
        <translation>

¿Empezar una nueva partida?</translation>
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
        <translation>Agrupar &amp;por:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>The deck as cards</source>
        <translation>El mazo como cartas</translation>
    </message>
    <message>
        <source>Drag cards here from the card list to add them.</source>
        <translation>Arrastra cartas aquí desde la lista de cartas para añadirlas.</translation>
    </message>
    <message>
        <source>Main Deck (0)</source>
        <translation>Mazo principal (0)</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Banquillo</translation>
    </message>
</context>
<context>
    <name>tabrillo::WidgetHelpers</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCardInfo</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Casting cost</source>
        <translation>Coste de maná</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rules text</source>
        <translation>Texto de reglas</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Power and toughness</source>
        <translation>Fuerza y resistencia</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Casting cost:</source>
        <translation>Coste de maná:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Power/toughness:</source>
        <translation>Fuerza/resistencia:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>Rules text:</source>
        <translation>Texto de reglas:</translation>
    </message>
    <message>
        <source>%1 - Viewing card</source>
        <extracomment>%1 the card&apos;s name.</extracomment>
        <translation>%1 - Ver carta</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgConnectModem</name>
    <message>
        <source>Establish Modem Connection</source>
        <translation>Establecer conexión por módem</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Setup ...</source>
        <translation>&amp;Configurar ...</translation>
    </message>
    <message>
        <source>&amp;Connected</source>
        <translation>C&amp;onectado</translation>
    </message>
    <message>
        <source>C&amp;ancel connection</source>
        <translation>C&amp;ancelar conexión</translation>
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
        <translation>Se ha indicado un puerto no válido.</translation>
    </message>
    <message>
        <source>Specify a server address before continuing.</source>
        <translation>Indica una dirección de servidor antes de continuar.</translation>
    </message>
    <message>
        <source>You have entered an invalid server address.</source>
        <translation>Has introducido una dirección de servidor no válida.</translation>
    </message>
    <message>
        <source>Already connected; disconnect first.</source>
        <translation>Ya hay conexión; desconecta primero.</translation>
    </message>
    <message>
        <source>Establish Internet Connection</source>
        <translation>Establecer conexión por internet</translation>
    </message>
    <message>
        <source>Connect As</source>
        <translation>Conectar como</translation>
    </message>
    <message>
        <source>&amp;Server (wait for call)</source>
        <translation>&amp;Servidor (esperar la llamada)</translation>
    </message>
    <message>
        <source>&amp;Client (caller)</source>
        <translation>&amp;Cliente (quien llama)</translation>
    </message>
    <message>
        <source>Server &amp;Address:</source>
        <translation>&amp;Dirección del servidor:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connection closed.</source>
        <translation>Conexión cerrada.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connection failed: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Escuchando...</translation>
    </message>
    <message>
        <source>No wait is under way for this reply.</source>
        <translation>No hay ninguna espera en curso para esta respuesta.</translation>
    </message>
    <message>
        <source>Connected to %1 port %2.</source>
        <translation>Conectado a %1, puerto %2.</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCounters</name>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Set to</source>
        <translation>&amp;Fijar en</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>&amp;Counter:</source>
        <translation>&amp;Contador:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ahora: %1</translation>
    </message>
    <message>
        <source>Counters of the player:</source>
        <translation>Contadores del jugador:</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgCreateToken</name>
    <message>
        <source>Create Token</source>
        <translation>Crear ficha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Toughness</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Power/Toughness:</source>
        <translation>&amp;Fuerza/resistencia:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Recent tokens:</source>
        <translation>Fichas &amp;recientes:</translation>
    </message>
    <message>
        <source>Recent tokens</source>
        <translation>Fichas recientes</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgDeckEditor</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Sort the Deck By</source>
        <translation>&amp;Ordenar el mazo por</translation>
    </message>
    <message>
        <source>&amp;Deck Order</source>
        <translation>&amp;Orden del mazo</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Cost</source>
        <translation>&amp;Coste</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation>Co&amp;lor</translation>
    </message>
    <message>
        <source>&amp;Group the Deck By</source>
        <translation>A&amp;grupar el mazo por</translation>
    </message>
    <message>
        <source>N&amp;o Groups</source>
        <translation>&amp;Sin grupos</translation>
    </message>
    <message>
        <source>Card names, or t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -word, or, parentheses. F1 tells more.</source>
        <translation>Nombres de cartas, o t:land, o:draw, c:green, cmc&lt;=3, pow&gt;=2, tou=1, -palabra, or, paréntesis. F1 explica más.</translation>
    </message>
    <message>
        <source>Recent searches (Alt+Down)</source>
        <translation>Búsquedas recientes (Alt+Abajo)</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message>
        <source>Add to the deck</source>
        <translation>Añadir al mazo</translation>
    </message>
    <message>
        <source>Add one copy of the chosen card to the deck (+ or Enter)</source>
        <translation>Añade una copia de la carta elegida al mazo (+ o Intro)</translation>
    </message>
    <message>
        <source>Take one copy away (- or Delete)</source>
        <translation>Quita una copia (- o Supr)</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>Dr&amp;aw Odds</source>
        <translation>&amp;Probabilidades de robo</translation>
    </message>
    <message>
        <source>Sample &amp;Hand</source>
        <translation>Mano de pr&amp;ueba</translation>
    </message>
    <message>
        <source>V&amp;isual Deck</source>
        <translation>Ma&amp;zo visual</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n cards</source>
        <translation>
            <numerusform>%1 de %n carta</numerusform>
            <numerusform>%1 de %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>No card matches this search.</source>
        <translation>Ninguna carta coincide con esta búsqueda.</translation>
    </message>
    <message>
        <source>The fault is here: %1</source>
        <translation>El fallo está aquí: %1</translation>
    </message>
    <message>
        <source>No searches yet</source>
        <translation>Aún no hay búsquedas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sideboard</source>
        <translation>Banquillo</translation>
    </message>
    <message>
        <source>Add to the &amp;Deck	Enter</source>
        <translation>Añadir al &amp;mazo	Intro</translation>
    </message>
    <message>
        <source>Add to the &amp;Sideboard	Ctrl+B</source>
        <translation>Añadir al &amp;banquillo	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>&amp;Ver carta...</translation>
    </message>
    <message>
        <source>&amp;Add One Copy	+</source>
        <translation>&amp;Añadir una copia	+</translation>
    </message>
    <message>
        <source>&amp;Remove One Copy	Del</source>
        <translation>&amp;Quitar una copia	Supr</translation>
    </message>
    <message>
        <source>&amp;Move One to the Deck	Ctrl+B</source>
        <translation>&amp;Pasar una al mazo	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Move One to the Sideboard	Ctrl+B</source>
        <translation>&amp;Pasar una al banquillo	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;View Card...	Enter</source>
        <translation>&amp;Ver carta...	Intro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Deck</source>
        <translation>&amp;Nuevo mazo</translation>
    </message>
    <message>
        <source>&amp;Open Deck...</source>
        <translation>&amp;Abrir mazo...</translation>
    </message>
    <message>
        <source>&amp;Save Deck</source>
        <translation>&amp;Guardar mazo</translation>
    </message>
    <message>
        <source>Save Deck &amp;As...</source>
        <translation>Guardar mazo &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Text Deck List...</source>
        <translation>Lista de &amp;texto del mazo...</translation>
    </message>
    <message>
        <source>&amp;Cockatrice Deck (.cod)...</source>
        <translation>Mazo de &amp;Cockatrice (.cod)...</translation>
    </message>
    <message>
        <source>Card Database</source>
        <translation>Base de datos de cartas</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cards in the database</source>
        <translation>Cartas de la base de datos</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Cartas:</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Cards in the deck</source>
        <translation>Cartas del mazo</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Mazo:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Deck (%n cards):</source>
        <translation>
            <numerusform>&amp;Mazo (%n carta):</numerusform>
            <numerusform>&amp;Mazo (%n cartas):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Deck Editor</source>
        <extracomment>%1 the deck file&apos;s name.</extracomment>
        <translation>%1 - Editor de mazos</translation>
    </message>
    <message>
        <source>Noname</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>%1 (imported) - Deck Editor</source>
        <translation>%1 (importado) - Editor de mazos</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <translation>Abrir mazo</translation>
    </message>
    <message>
        <source>The deck could not be opened.
%1</source>
        <translation>No se ha podido abrir el mazo.
%1</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <translation>Guardar mazo como</translation>
    </message>
    <message>
        <source>The deck could not be saved.
%1</source>
        <translation>No se ha podido guardar el mazo.
%1</translation>
    </message>
    <message>
        <source>Export Deck as .cod</source>
        <translation>Exportar mazo como .cod</translation>
    </message>
    <message>
        <source>Export Deck as Text</source>
        <translation>Exportar mazo como texto</translation>
    </message>
    <message>
        <source>The deck could not be exported.
%1</source>
        <translation>No se ha podido exportar el mazo.
%1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>C&amp;omments:</source>
        <translation>C&amp;omentarios:</translation>
    </message>
</context>
<context>
    <name>tabrillo::dlgImportReport</name>
    <message>
        <source>Deck Import</source>
        <translation>Importación de mazo</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>%1 was read as a %2. </source>
        <extracomment>%1 a file&apos;s name, %2 a deck format: &quot;text deck list&quot;, ...</extracomment>
        <translation>%1 se ha leído como %2. </translation>
    </message>
    <message>
        <source>Unknown card names: %1. Lines that gave no card: %2. Unknown names stay in the deck as unknown cards; lines that gave no card are left out.</source>
        <translation>Nombres de carta desconocidos: %1. Líneas que no dieron ninguna carta: %2. Los nombres desconocidos se quedan en el mazo como cartas desconocidas; las líneas sin carta se omiten.</translation>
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
        <translation>Abre primero un mazo.</translation>
    </message>
    <message>
        <source>Establish a connection first.</source>
        <translation>Establece primero una conexión.</translation>
    </message>
    <message>
        <source>The deck could not be read: %1</source>
        <translation>No se ha podido leer el mazo: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Deck file:</source>
        <translation>Archivo de &amp;mazo:</translation>
    </message>
    <message>
        <source>&amp;Head to head</source>
        <translation>&amp;Cara a cara</translation>
    </message>
    <message>
        <source>&amp;Solitaire</source>
        <translation>&amp;Solitario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Load Deck...</source>
        <translation>Car&amp;gar mazo...</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Open deck</source>
        <translation>Abrir mazo</translation>
    </message>
    <message>
        <source>Deck files (*.dec)|*.dec| All files (*.*)|*.*</source>
        <translation>Archivos de mazo (*.dec)|*.dec| Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Still waiting for %1...</source>
        <translation>Aún esperando a %1...</translation>
    </message>
    <message>
        <source>Still waiting for %1. Cancel ends the setup.</source>
        <translation>Aún esperando a %1. «Cancelar» termina la preparación.</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Turn phases</source>
        <translation>Fases del turno</translation>
    </message>
    <message>
        <source>&amp;Untap your permanents on entering the untap phase of your turn</source>
        <translation>&amp;Enderezar tus permanentes al entrar en el paso de enderezar de tu turno</translation>
    </message>
    <message>
        <source>&amp;Draw a card on entering the draw phase of your turn</source>
        <translation>&amp;Robar una carta al entrar en el paso de robo de tu turno</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <extracomment>The first choice of languages: the one the system asks for.</extracomment>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Tabrillo speaks the language chosen from its next start.</source>
        <translation>Tabrillo habla el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmArena</name>
    <message>
        <source>Playing field</source>
        <translation>Campo de batalla</translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation>La lista de cartas muestra</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmCommMgr</name>
    <message>
        <source>Connection Manager</source>
        <translation>Gestor de conexiones</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Connect via &amp;Internet...</source>
        <translation>Conectar por &amp;internet...</translation>
    </message>
    <message>
        <source>Connect via &amp;Modem...</source>
        <translation>Conectar por &amp;módem...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Connected via internet</source>
        <translation>Conectado por internet</translation>
    </message>
    <message>
        <source>Connected via modem</source>
        <translation>Conectado por módem</translation>
    </message>
    <message>
        <source>Currently not connected</source>
        <translation>Ahora mismo sin conexión</translation>
    </message>
    <message>
        <source>Error count: %1</source>
        <translation>Número de errores: %1</translation>
    </message>
    <message>
        <source>Are you sure you wish to disconnect?</source>
        <translation>¿Seguro que quieres desconectar?</translation>
    </message>
    <message>
        <source>You are currently connected.<byte value="xd"/>
Disconnect first before proceeding.</source>
        <translation>Ahora mismo estás conectado.
Desconecta primero antes de continuar.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmLookAtTop</name>
    <message>
        <source>Top of Your Deck</source>
        <translation>La parte superior de tu mazo</translation>
    </message>
    <message>
        <source>On t&amp;op of the deck (the first is the top card):</source>
        <translation>&amp;Encima del mazo (la primera es la carta superior):</translation>
    </message>
    <message>
        <source>On top of the deck</source>
        <translation>Encima del mazo</translation>
    </message>
    <message>
        <source>At the botto&amp;m of the deck (the last is the bottom card):</source>
        <translation>De&amp;bajo del mazo (la última es la carta inferior):</translation>
    </message>
    <message>
        <source>At the bottom of the deck</source>
        <translation>Debajo del mazo</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>To the &amp;Bottom</source>
        <translation>Al &amp;fondo</translation>
    </message>
    <message>
        <source>To the &amp;Top</source>
        <translation>Arriba del to&amp;do</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The top of your deck has changed since you looked at it.</source>
        <translation>La parte superior de tu mazo ha cambiado desde que la miraste.</translation>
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
        <translation>Campo de batalla</translation>
    </message>
    <message>
        <source>Card list shows</source>
        <translation>La lista de cartas muestra</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Line of the game</source>
        <translation>Línea de la partida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Un paso atrás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Un paso adelante</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;Log As...</source>
        <translation>&amp;Guardar registro como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetición</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;View Card...</source>
        <translation>&amp;Ver carta...</translation>
    </message>
    <message>
        <source>%1 - Replay - %2</source>
        <translation>%1 - Repetición - %2</translation>
    </message>
    <message>
        <source>T&amp;urn:</source>
        <translation>T&amp;urno:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
</context>
<context>
    <name>tabrillo::frmReveal</name>
    <message>
        <source>%1 reveals an empty hand.</source>
        <translation>%1 muestra una mano vacía.</translation>
    </message>
    <message>
        <source>%1 reveals the hand:</source>
        <translation>%1 muestra la mano:</translation>
    </message>
    <message>
        <source>%1 reveals a random card from the hand:</source>
        <translation>%1 muestra una carta al azar de la mano:</translation>
    </message>
    <message>
        <source>Revealed Cards</source>
        <translation>Cartas mostradas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tabrillo::main</name>
    <message>
        <source>no automation interface: %1</source>
        <translation>no hay interfaz de automatización: %1</translation>
    </message>
</context>
</TS>
