<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/controls/Accessibility.cpp" line="+80"/>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health: %1 %</source>
        <translation>Salud: %1 %</translation>
    </message>
</context>
<context>
    <name>BoardClient</name>
    <message>
        <location filename="../src/challenge/BoardClient.cpp" line="+133"/>
        <source>The board placed your result at rank %1 with a score of %2.</source>
        <translation>La tabla coloca tu resultado en el puesto %1 con una puntuación de %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This result is already on the board, at rank %1 with a score of %2.</source>
        <translation>Este resultado ya está en la tabla, en el puesto %1 con una puntuación de %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The board refused the result: %1</source>
        <extracomment>%1 is the board&apos;s own sentence, in the board&apos;s language.</extracomment>
        <translation>La tabla rechazó el resultado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board&apos;s answer could not be read (HTTP %1 %2).</source>
        <extracomment>%1 and %2: the HTTP status, such as &quot;502 Bad Gateway&quot;.</extracomment>
        <translation>No se pudo leer la respuesta de la tabla (HTTP %1 %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer from the board at %1: %2</source>
        <extracomment>%2 says what went wrong, such as &quot;Connection refused&quot;.</extracomment>
        <translation>Sin respuesta de la tabla en %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board at %1 took too long to answer.</source>
        <translation>La tabla en %1 tardó demasiado en responder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its page: %1</source>
        <translation>Su página: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>this copy of the game has no network module</source>
        <translation>esta copia del juego no tiene el módulo de red</translation>
    </message>
</context>
<context>
    <name>ChallengeCode</name>
    <message>
        <location filename="../src/core/Challenge.cpp" line="+95"/>
        <source>A challenge code has eight characters, such as 7KQM-4XPD.</source>
        <translation>Un código de reto tiene ocho caracteres, por ejemplo 7KQM-4XPD.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A challenge code has no 0, O, 1 or I, and only letters and digits.</source>
        <translation>Un código de reto no tiene 0, O, 1 ni I, y solo letras y cifras.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is mistyped: one character is wrong, or two are swapped.</source>
        <translation>Este código está mal escrito: un carácter es erróneo, o dos están cambiados.</translation>
    </message>
</context>
<context>
    <name>ChallengeCommands</name>
    <message>
        <location filename="../src/challenge/ChallengeCommands.cpp" line="+36"/>
        <source>New &amp;Challenge...</source>
        <extracomment>Begins a game on a challenge&apos;s market, shared by everyone who plays its code.</extracomment>
        <translation>Nuevo &amp;reto...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Watch a Game...</source>
        <extracomment>Opens a challenge&apos;s record and plays it for the player to watch.</extracomment>
        <translation>&amp;Ver una partida...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Score &amp;Board...</source>
        <extracomment>Sets the address of the score board a challenge&apos;s result can be sent to.</extracomment>
        <translation>&amp;Tabla de puntuaciones...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Watch a Game</source>
        <translation>Ver una partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge records (*.marlowick-record);;All files (*)</source>
        <translation>Registros de retos (*.marlowick-record);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>this computer keeps no games</source>
        <translation>este ordenador no guarda partidas</translation>
    </message>
</context>
<context>
    <name>ChallengeRecord</name>
    <message>
        <location filename="../src/core/Challenge.cpp" line="+48"/>
        <source>Marlowick challenge %1 · %2 · 1 day</source>
        <translation>Reto Marlowick %1 · %2 · 1 día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marlowick challenge %1 · %2 · %3 days</source>
        <translation>Reto Marlowick %1 · %2 · %3 días</translation>
    </message>
</context>
<context>
    <name>Chase</name>
    <message>
        <location filename="../src/core/Chase.cpp" line="+88"/>
        <source>One cop took a shot and got you!</source>
        <translation>¡Un poli ha disparado y te ha dado!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One cop fired and just missed</source>
        <translation>Un poli ha disparado y ha fallado por poco</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You lost them!</source>
        <translation>¡Les has dado esquinazo!</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+145"/>
        <source>You missed!</source>
        <translation>¡Has fallado!</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>You killed one!</source>
        <translation>¡Te has cargado a uno!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You killed a few cops</source>
        <translation>Te has cargado a unos cuantos polis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You killed a cop</source>
        <translation>Te has cargado a un poli</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>You killed the cop(s) and got %1 from them</source>
        <extracomment>%1 is the reward.</extracomment>
        <translation>Te has cargado a la poli y le has quitado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You killed the cops and got %1 from them</source>
        <translation>Te has cargado a los polis y les has quitado %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The chainsaw got you!</source>
        <translation>¡La motosierra te ha pillado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>He tried to get you with a chainsaw and missed</source>
        <translation>Ha intentado pillarte con la motosierra y ha fallado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The can hit you!</source>
        <translation>¡La lata te ha dado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>He threw a can and missed!</source>
        <translation>¡Te ha tirado una lata y ha fallado!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>You lost him behind a parked car!</source>
        <translation>¡Le has dado esquinazo detrás de un coche aparcado!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>He lets you off because he finds you have no food on you!</source>
        <translation>¡Te deja ir porque ve que no llevas comida encima!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You stand there but he is still attacks you!</source>
        <translation>No te mueves, ¡pero te ataca igualmente!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You killed him!</source>
        <translation>¡Te lo has cargado!</translation>
    </message>
</context>
<context>
    <name>ChaseWindow</name>
    <message>
        <location filename="../src/encounters/ChaseWindow.cpp" line="+56"/>
        <source>Weapon</source>
        <extracomment>A narrow column: the weapon&apos;s number.</extracomment>
        <translation>Arma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;Fight</source>
        <translation>&amp;Luchar</translation>
    </message>
    <message numerus="yes">
        <location line="+67"/>
        <source>%n cop(s) are after you. You better run while you still can.</source>
        <translation>
            <numerusform>Tienes %n poli detrás. Mejor corre mientras puedas.</numerusform>
            <numerusform>Tienes %n polis detrás. Mejor corre mientras puedas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DailyEvents</name>
    <message>
        <location filename="../src/core/DailyEvents.cpp" line="+58"/>
        <source>There is a new truck available that can hold a total of %1 items, do you want to buy this for %2?</source>
        <extracomment>%1 is the truck&apos;s capacity, %2 its price.</extracomment>
        <translation>Hay un camión nuevo a la venta en el que caben %1 artículos en total. ¿Quieres comprarlo por %2?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You found %1 packets of chocolates on a dead dude in the subway!</source>
        <extracomment>%1 is how many packets.</extracomment>
        <translation>¡Le has encontrado %1 cajas de bombones a un tío muerto en el metro!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Two guys attacked you cause they wanted some money, you gave them %1 and ran.</source>
        <extracomment>%1 is the money taken.</extracomment>
        <translation>Dos tipos te han asaltado porque querían pasta: les has dado %1 y has salido corriendo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cops insist that you stole a bike, even though you didn&apos;t. You have to pay a fine.</source>
        <translation>La poli insiste en que has robado una bici, aunque no es verdad. Tienes que pagar una multa.</translation>
    </message>
</context>
<context>
    <name>Food</name>
    <message>
        <location filename="../src/core/Catalogue.h" line="+27"/>
        <source>Apricots</source>
        <extracomment>The foods&apos; names show in narrow lists: keep them short.</extracomment>
        <translation>Albaricoques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Biscuits</source>
        <translation>Galletas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bread</source>
        <translation>Pan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Mantequilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cake Mix</source>
        <translation>Mezcla para tarta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cream</source>
        <translation>Nata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Burgers</source>
        <translation>Hamburguesas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Chips</source>
        <translation>Patatas congeladas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Pizza</source>
        <translation>Pizza congelada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Icecream</source>
        <translation>Helado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jelly</source>
        <translation>Gelatina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Milo</source>
        <translation>Milo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolates</source>
        <translation>Bombones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BBQ Chicken</source>
        <translation>Pollo asado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chips (12 pack)</source>
        <translation>Patatas chips (12)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolls (16 pack)</source>
        <translation>Panecillos (16)</translation>
    </message>
</context>
<context>
    <name>FoodLists</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+24"/>
        <source>Usual price %1. Most days %2 to %3; a jump can take it to %4, a special down to %5.</source>
        <translation>Precio habitual %1. Casi siempre de %2 a %3; un subidón puede llevarlo a %4 y una oferta bajarlo a %5.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/core/Game.cpp" line="+408"/>
        <source>You have to get rid of all your food before you can finish off</source>
        <translation>Tienes que deshacerte de toda tu comida antes de terminar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your time has run out. You can play a new game or quit?</source>
        <translation>Se te ha acabado el tiempo. Puedes jugar otra partida o salir.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;re dead, begin new game?</source>
        <translation>Has muerto. ¿Empiezas otra partida?</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>The bank want their money, they don&apos;t trust you with that huge debit. Pay up or else they will take you to court</source>
        <translation>El banco quiere su dinero: con una deuda tan enorme ya no se fía de ti. Paga o te llevará a juicio</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bank wants their money, you have enough money to pay off this loan. You have to pay it now</source>
        <translation>El banco quiere su dinero y tienes suficiente para saldar el préstamo. Tienes que pagarlo ahora</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>You don&apos;t have enough money to pay of this loan. Next time try to keep track of your debit</source>
        <translation>No tienes dinero suficiente para saldar el préstamo. La próxima vez vigila mejor tu deuda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to play again?</source>
        <translation>¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You cannot loan more than %1.</source>
        <extracomment>%1 is the most the bank lends.</extracomment>
        <translation>No puedes pedir prestado más de %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>You can&apos;t afford it, borrow some money if you really want it!</source>
        <translation>No te llega el dinero. ¡Pide un préstamo si tanto lo quieres!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You cannot risk getting caught before day %1</source>
        <extracomment>%1 is the first day stealing is possible.</extracomment>
        <translation>No puedes arriesgarte a que te pillen antes del día %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You have nothing to sell</source>
        <translation>No tienes nada que vender</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You don&apos;t need a doctor at the moment</source>
        <translation>Ahora mismo no necesitas un médico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You can&apos;t afford a doctor</source>
        <translation>No te puedes permitir un médico</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>You have been caught, 0 has been deducted from your account</source>
        <translation>Te han pillado: se han descontado 0 de tu cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has been deducted from your account</source>
        <translation>Se han descontado %1 de tu cuenta</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>You have stolen too many times and will be arrested. Do you want to play again?</source>
        <translation>Has robado demasiadas veces y te van a detener. ¿Quieres volver a jugar?</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>You cannot afford to pay for this</source>
        <translation>No te lo puedes permitir</translation>
    </message>
</context>
<context>
    <name>GameAnnouncements</name>
    <message>
        <location filename="../src/core/Announcements.cpp" line="+22"/>
        <source>%1. Cash %2.</source>
        <extracomment>Said by a screen reader after a purchase or a sale (&quot;Bought 10 Apricots at 95 each: 950.&quot;), then the cash left.</extracomment>
        <translation>%1. Caja %2.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Day %1. %2.</source>
        <extracomment>Said by a screen reader at the end of a trip: %1 is the day, %2 the supermarket.</extracomment>
        <translation>Día %1. %2.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <location filename="../src/save/GameKeeper.cpp" line="+282"/>
        <source>Do you want to continue your game on day %1 with %2 in cash and %3 in debt? No starts a new game.</source>
        <extracomment>%1 is the day the continued game shows, %2 its cash, %3 its debt; No is the message box&apos;s button.</extracomment>
        <translation>¿Quieres seguir tu partida en el día %1 con %2 en caja y %3 en el debe? «No» empieza una partida nueva.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your game stopped in the middle of a chase.</source>
        <translation>Tu partida se detuvo en plena persecución.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your game stopped where the bank wants a payment.</source>
        <translation>Tu partida se detuvo cuando el banco exigía un pago.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved game could not be read, so a new game begins.</source>
        <translation>No se ha podido leer la partida guardada, así que empieza una nueva.</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>This game cannot be saved on the disk, so it will be lost when Marlowick closes.</source>
        <translation>Esta partida no se puede guardar, así que se perderá al cerrar Marlowick.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/core/Journal.cpp" line="+31"/>
        <source>A new game in Coles with %1 in cash and a debt of %2</source>
        <extracomment>%1 is the cash, %2 the debt.</extracomment>
        <translation>Partida nueva en Coles con %1 en caja y una deuda de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drove from %1 to %2</source>
        <extracomment>A trip: %1 and %2 are supermarkets; the interest follows.</extracomment>
        <translation>Viaje de %1 a %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: no debt, no interest</source>
        <extracomment>Follows &quot;Drove from ... to ...&quot;.</extracomment>
        <translation>: sin deuda, sin intereses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: interest %1, the debt is now %2</source>
        <extracomment>Follows &quot;Drove from ... to ...&quot;: %1 is the interest, %2 the new debt.</extracomment>
        <translation>: %1 de intereses, la deuda sube a %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>News: the price of %1 jumped from %2 to %3</source>
        <extracomment>%1 is a food, %2 and %3 prices.</extracomment>
        <translation>Noticia: el precio de %1 se disparó de %2 a %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>News: a special on %1, down from %2 to %3</source>
        <extracomment>%1 is a food, %2 and %3 prices.</extracomment>
        <translation>Noticia: oferta de %1, bajó de %2 a %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offered a truck for %1 items at %2: %3</source>
        <extracomment>%1 is the truck&apos;s capacity, %2 its price, %3 &quot;bought it&quot; or &quot;turned it down&quot;.</extracomment>
        <translation>Te ofrecieron un camión para %1 artículos por %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bought it</source>
        <translation>lo compraste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>turned it down</source>
        <translation>lo rechazaste</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Found %n %1 for nothing</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Encontraste %n × %1 gratis</numerusform>
            <numerusform>Encontraste %n × %1 gratis</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mugged: lost %1</source>
        <translation>Te atracaron: perdiste %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fined %1 for a bike you did not steal</source>
        <translation>Multa de %1 por una bici que no robaste</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bought %n %1 at %2 each: %3</source>
        <extracomment>%n units of the food %1, %2 the price of one, %3 the total.</extracomment>
        <translation>
            <numerusform>Compraste %n × %1 a %2 la unidad: %3</numerusform>
            <numerusform>Compraste %n × %1 a %2 la unidad: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Sold %n %1 at %2 each: %3</source>
        <extracomment>%n units of the food %1, %2 the price of one, %3 the total.</extracomment>
        <translation>
            <numerusform>Vendiste %n × %1 a %2 la unidad: %3</numerusform>
            <numerusform>Vendiste %n × %1 a %2 la unidad: %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, no profit on the %1 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the average price paid for one.</extracomment>
        <translation>, sin ganancia (pagaste %1 por unidad)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, a profit of %1 on the %2 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the profit, %2 the average price paid for one.</extracomment>
        <translation>, una ganancia de %1 (pagaste %2 por unidad)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, a loss of %1 on the %2 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the loss, %2 the average price paid for one.</extracomment>
        <translation>, una pérdida de %1 (pagaste %2 por unidad)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Stole %n %1 and got away</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Robaste %n × %1 y escapaste</numerusform>
            <numerusform>Robaste %n × %1 y escapaste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Caught stealing %n %1: fined %2</source>
        <extracomment>%n units of the food %1; %2 is the fine.</extracomment>
        <translation>
            <numerusform>Te pillaron robando %n × %1: multa de %2</numerusform>
            <numerusform>Te pillaron robando %n × %1: multa de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Caught stealing %n %1 a third time: arrested</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Te pillaron robando %n × %1 por tercera vez: te detuvieron</numerusform>
            <numerusform>Te pillaron robando %n × %1 por tercera vez: te detuvieron</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Borrowed %1: the debt is now %2</source>
        <translation>Pediste prestado %1: la deuda es ahora de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paid back %1: the debt is now %2</source>
        <translation>Devolviste %1: la deuda es ahora de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bank warned you about the debt of %1</source>
        <translation>El banco te advirtió de tu deuda de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bank called in the debt of %1: pay it now</source>
        <translation>El banco reclamó la deuda de %1: había que pagarla ya</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bank called in the debt of %1, and %2 in cash could not pay it</source>
        <extracomment>%1 is the debt, %2 the cash.</extracomment>
        <translation>El banco reclamó la deuda de %1 y tus %2 en caja no bastaban para pagarla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Police chase: 1 cop after you</source>
        <translation>Persecución policial: 1 poli te persigue</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Police chase: %n cops after you</source>
        <translation>
            <numerusform>Persecución policial: %n poli te persigue</numerusform>
            <numerusform>Persecución policial: %n polis te persiguen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manager chases you from the supermarket</source>
        <translation>El encargado te echa del supermercado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You run</source>
        <translation>Sales corriendo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You stand still</source>
        <translation>No te mueves</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You fire the %1</source>
        <extracomment>%1 is a weapon.</extracomment>
        <translation>Disparas con: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %1 health, %2 left</source>
        <extracomment>Follows what a chase window said: %1 is the health lost (a negative number), %2 the health left.</extracomment>
        <translation> %1 de salud, te queda %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 cop left</source>
        <translation>Queda 1 poli</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n cops left</source>
        <translation>
            <numerusform>Queda %n poli</numerusform>
            <numerusform>Quedan %n polis</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Won the chase: %1 from the cops</source>
        <translation>Persecución ganada: %1 de los polis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The manager let you off: no food on you</source>
        <translation>El encargado te dejó ir: no llevabas comida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The doctor gave you %1 health for %2: health %3</source>
        <extracomment>%1 is the health points bought, %2 their cost, %3 the health now.</extracomment>
        <translation>El médico te dio %1 de salud por %2: salud %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bought a %1 for %2</source>
        <extracomment>%1 is a weapon, %2 its price.</extracomment>
        <translation>Arma comprada: %1 por %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game is over: your score is %1</source>
        <translation>Fin de la partida: tu puntuación es %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be saved on the disk</source>
        <translation>No se pudo guardar la partida</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n earlier entries of the journal were dropped</source>
        <extracomment>The oldest entries of a very long journal were dropped when the game was saved.</extracomment>
        <translation>
            <numerusform>Se descartó %n entrada antigua del diario</numerusform>
            <numerusform>Se descartaron %n entradas antiguas del diario</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What happened</source>
        <translation>Qué pasó</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day %1: %2</source>
        <extracomment>A line of the journal as text: %1 is the day, %2 what happened.</extracomment>
        <translation>Día %1: %2</translation>
    </message>
</context>
<context>
    <name>LineQuestions</name>
    <message>
        <location filename="../src/term/TermServices.cpp" line="+25"/>
        <source>Please answer y or n.</source>
        <extracomment>The answer typed to a yes-or-no question was neither.</extracomment>
        <translation>Responde s o n.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 [%2]</source>
        <extracomment>A question that reads a line of text: %1 the question, %2 what an empty line gives.</extracomment>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>y yes</source>
        <extracomment>The words a player types to answer yes, separated by spaces (English &quot;y yes&quot; always works too).</extracomment>
        <translation>s sí si</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n no</source>
        <extracomment>The words a player types to answer no, separated by spaces (English &quot;n no&quot; always works too).</extracomment>
        <translation>n no</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (y, n)</source>
        <extracomment>After a yes-or-no question: the letters to type.</extracomment>
        <translation> (s, n)</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+87"/>
        <source>Food</source>
        <extracomment>Column headers of the market list.</extracomment>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
</context>
<context>
    <name>PriceChart</name>
    <message>
        <location filename="../src/views/PriceChart.cpp" line="+54"/>
        <source>Price chart</source>
        <translation>Gráfico de precios</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Day</source>
        <extracomment>The title of the chart&apos;s axis of days.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Price</source>
        <extracomment>The title of the chart&apos;s axis of prices.</extracomment>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>usual</source>
        <extracomment>Beside the dashed line of the usual price; short.</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Day %1: %2</source>
        <extracomment>A tooltip on the chart: %1 is the day, %2 the price.</extracomment>
        <translation>Día %1: %2</translation>
    </message>
</context>
<context>
    <name>Prices</name>
    <message>
        <location filename="../src/core/modMain.cpp" line="+50"/>
        <source>The price of %1 has raised!</source>
        <extracomment>%1 is a food&apos;s name.</extracomment>
        <translation>¡El precio de %1 se ha disparado!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Today&apos;s special is on %1</source>
        <extracomment>%1 is a food&apos;s name.</extracomment>
        <translation>Oferta del día: %1</translation>
    </message>
</context>
<context>
    <name>ProgBar</name>
    <message>
        <location filename="../src/controls/ProgBar.cpp" line="+30"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QuantityEntry</name>
    <message>
        <location filename="../src/trade/QuantityEntry.cpp" line="+31"/>
        <source>Quantity</source>
        <extracomment>The bar under the quantity box, as a screen reader names it.</extracomment>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>QuantityWindow</name>
    <message>
        <location line="+90"/>
        <source>Item(s)</source>
        <extracomment>After the box of the quantity to buy, sell or steal.</extracomment>
        <translation>unidad(es)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message>
        <location filename="../src/save/RecordCheck.cpp" line="+25"/>
        <source>(no number)</source>
        <translation>(no es un número)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>day %1, cash %2, debt %3</source>
        <translation>día %1, caja %2, debe %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 (%2)</source>
        <translation>Paso %1 (%2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>drive to %1</source>
        <translation>ir a %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy %1 %2</source>
        <translation>comprar %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sell %1 %2</source>
        <translation>vender %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steal %1 %2</source>
        <translation>robar %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>borrow %1</source>
        <translation>pedir prestado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pay back %1</source>
        <translation>devolver %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>buy the %1</source>
        <translation>comprar: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy %1 health points</source>
        <translation>comprar %1 puntos de salud</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>run</source>
        <translation>correr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stay</source>
        <translation>quedarse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fire the %1</source>
        <translation>disparar con: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>answer yes</source>
        <translation>responder sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer no</source>
        <translation>responder no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave the bank</source>
        <translation>salir del banco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave the chase</source>
        <translation>salir de la persecución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This record was played under version %1 of the rules; this Marlowick plays version %2 and cannot check it.</source>
        <translation>Este registro se jugó con la versión %1 de las reglas; este Marlowick juega la versión %2 y no puede comprobarlo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This is no challenge record Marlowick can read (line %1: %2).</source>
        <translation>Esto no es un registro de reto que Marlowick pueda leer (línea %1: %2).</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the record says %1 after it; the rules come to %2.</source>
        <translation>el registro dice %1 después; las reglas dan %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the record&apos;s figures after it are not what the rules come to (check %1, the rules&apos; %2).</source>
        <translation>las cifras del registro después de él no son las de las reglas (control %1, el de las reglas %2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it comes after the game ended on day %1.</source>
        <translation>viene después de que la partida terminara el día %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the rules do not take it (day %1, cash %2).</source>
        <translation>las reglas no lo aceptan (día %1, caja %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The record stops on day %1 while the game goes on.</source>
        <translation>El registro se detiene el día %1 mientras la partida sigue.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The record says the game ended after %1 days with a score of %2; the rules come to %3 days and %4.</source>
        <translation>El registro dice que la partida terminó tras %1 días con una puntuación de %2; las reglas dan %3 días y %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verified: challenge %1, played by %2: a score of %3 after %4 days.</source>
        <translation>Verificado: reto %1, jugado por %2: una puntuación de %3 tras %4 días.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record %1 %2.</source>
        <extracomment>%1 is the file, %2 what is wrong with it (&quot;cannot be read (No such file or directory)&quot;).</extracomment>
        <translation>El registro %1 %2.</translation>
    </message>
</context>
<context>
    <name>ScreenMode</name>
    <message>
        <location filename="../src/term/ScreenMode.cpp" line="+160"/>
        <source>&gt;</source>
        <extracomment>The screen mode&apos;s prompt for a line of text, after the question.</extracomment>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Make the terminal at least %1 by %2.</source>
        <extracomment>The screen mode needs a terminal at least this big: %1 columns, %2 rows.</extracomment>
        <translation>Haz el terminal de al menos %1 por %2.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>b Buy  s Sell  t Steal  d Drive  l Borrow  p Pay  w Weapons  o Doctor  u Undo
n New  j Journal  r Prices  h Scores  Tab Market/Truck  ? Help  q Quit</source>
        <extracomment>The screen mode&apos;s keys at rest, one letter for each command. Two lines of at most 80 characters, split at the line break.</extracomment>
        <translation>b Comprar  s Vender  t Robar  d Conducir  l Pedir  p Pagar  w Armas  o Médico  u Deshacer
n Nueva  j Diario  r Precios  h Puntos  Tab Mercado/Camión  ? Ayuda  q Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>y Yes  n No</source>
        <translation>y Sí  n No</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r Run  s Stand still  f Fight  1-4 Fight with that weapon</source>
        <translation>r Correr  s Quedarse  f Luchar  1-4 Luchar con esa arma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p Pay  l Borrow  Esc Leave the bank</source>
        <translation>p Pagar  l Pedir  Esc Salir del banco</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Market</source>
        <extracomment>The screen mode&apos;s list headings.</extracomment>
        <translation>Mercado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truck</source>
        <translation>Camión</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Up/Down PgUp/PgDn Scroll  Esc Back</source>
        <extracomment>The keys of a list on the whole screen.</extracomment>
        <translation>Arriba/Abajo RePág/AvPág Desplazar  Esc Volver</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+15"/>
        <source>How many %1?</source>
        <extracomment>How many to buy or steal: %1 is the food.</extracomment>
        <translation>¿Cuántos %1?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to: c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Esc: stay)</source>
        <extracomment>Where to drive: the first letter of each supermarket.</extracomment>
        <translation>Ir a: c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Esc: quedarse)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+68"/>
        <source>Borrow how much?</source>
        <translation>¿Cuánto pedir prestado?</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+61"/>
        <source>Pay how much?</source>
        <translation>¿Cuánto pagar?</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Buy which weapon? 1-4 (Esc: none)</source>
        <extracomment>Which weapon to buy, by its number.</extracomment>
        <translation>¿Qué arma comprar? 1-4 (Esc: ninguna)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+46"/>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+59"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Up and Down choose a food; Tab moves between the market and the truck.</source>
        <extracomment>The screen mode&apos;s help.</extracomment>
        <translation>Arriba y Abajo eligen un producto; Tab pasa del mercado al camión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter buys the chosen food in the market, or sells the chosen food in the truck.</source>
        <translation>Intro compra el producto elegido en el mercado, o vende el elegido en el camión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b buys, s sells, t steals the chosen food; d drives to a supermarket (its first letter).</source>
        <translation>b compra, s vende, t roba el producto elegido; d conduce a un supermercado (su primera letra).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>l borrows, p pays the bank, w buys a weapon, o calls the doctor, u undoes, n begins a new game.</source>
        <translation>l pide prestado, p paga al banco, w compra un arma, o llama al médico, u deshace, n empieza una partida nueva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>j shows the journal, r the prices, h the high scores; Escape goes back; q quits, keeping the game.</source>
        <translation>j muestra el diario, r los precios, h las mejores puntuaciones; Escape vuelve; q sale guardando la partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a chase: r runs, s stands still, f fights with your best weapon, 1 to 4 with that one.</source>
        <translation>En una persecución: r corre, s se queda, f lucha con tu mejor arma, 1 a 4 con esa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To a question: y or n. The bank: p pays, l borrows, Escape leaves.</source>
        <translation>A una pregunta: y o n. El banco: p paga, l pide prestado, Escape sale.</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <location filename="../src/views/StatusPanel.cpp" line="+34"/>
        <source>Cash:</source>
        <extracomment>The status panel, in a large font: each caption has little room (about six letters).</extracomment>
        <translation>Caja:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Debit:</source>
        <extracomment>What the player owes the bank (the game calls the debt its &quot;debit&quot;); little room.</extracomment>
        <translation>Debe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items:</source>
        <translation>Carga:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health:</source>
        <extracomment>Little room: the health bar follows.</extracomment>
        <translation>Salud:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <extracomment>The status panel as a screen reader names it.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 %2</source>
        <extracomment>A figure of the status panel as a screen reader says it: its caption, then its figure (&quot;Cash 12,450&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Day: %1 of %2</source>
        <translation>Día: %1 de %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items: %1 of %2</source>
        <translation>Carga: %1 de %2</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <location filename="../src/views/StorePanel.cpp" line="+37"/>
        <source>Supermarkets</source>
        <extracomment>The panel of supermarket buttons, as a screen reader names it.</extracomment>
        <translation>Supermercados</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>FINISH</source>
        <extracomment>On every supermarket button on the last days: pressing one ends the game.</extracomment>
        <translation>TERMINAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End the game</source>
        <translation>Terminar la partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to %1</source>
        <translation>Conducir hasta %1</translation>
    </message>
</context>
<context>
    <name>Supermarket</name>
    <message>
        <location filename="../src/core/Catalogue.h" line="+137"/>
        <source>&amp;Coles</source>
        <extracomment>A supermarket&apos;s button: its name, a brand kept as it is, with its Alt key (change the &amp; only where it clashes with a menu&apos;s key).</extracomment>
        <translation>&amp;Coles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Coles</source>
        <translation>Ahora estás en Coles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maxi</source>
        <translation>&amp;Maxi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Maxi</source>
        <translation>Ahora estás en Maxi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Safeway</source>
        <translation>&amp;Safeway</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Safeway</source>
        <translation>Ahora estás en Safeway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;IGA</source>
        <translation>&amp;IGA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in IGA</source>
        <translation>Ahora estás en IGA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Franklins</source>
        <translation>&amp;Franklins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Franklins</source>
        <translation>Ahora estás en Franklins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;BI-LO</source>
        <translation>&amp;BI-LO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in BILO</source>
        <translation>Ahora estás en BILO</translation>
    </message>
</context>
<context>
    <name>TermCommands</name>
    <message>
        <location filename="../src/term/TermCommands.cpp" line="+434"/>
        <location line="+20"/>
        <source>Say which food: a number or a name from the market.</source>
        <extracomment>Buying, selling or stealing needs a food.</extracomment>
        <translation>Di qué producto: un número o un nombre del mercado.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Say where: Coles, Maxi, Safeway, IGA, Franklins or BI-LO.</source>
        <extracomment>Driving needs a supermarket.</extracomment>
        <translation>Di adónde: Coles, Maxi, Safeway, IGA, Franklins o BI-LO.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the supermarket the player is in.</extracomment>
        <translation>Ya estás en %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You have the %1 already.</source>
        <extracomment>%1 is a weapon.</extracomment>
        <translation>Ya tienes: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is nothing to undo.</source>
        <extracomment>Undo found nothing to take back.</extracomment>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new game can begin from day %1.</source>
        <extracomment>%1 is the first day a new game may be begun.</extracomment>
        <translation>Una partida nueva puede empezar a partir del día %1.</translation>
    </message>
    <message>
        <location line="-489"/>
        <source>help</source>
        <comment>A command the player types: one lower-case word, to show the help</comment>
        <translation>ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>market</source>
        <comment>A command the player types: one word, to list the market</comment>
        <translation>mercado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>truck</source>
        <comment>A command the player types: one word, to list the truck</comment>
        <translation>camión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prices</source>
        <comment>A command the player types: one word, to list the prices</comment>
        <translation>precios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>journal</source>
        <comment>A command the player types: one word, to read the journal</comment>
        <translation>diario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scores</source>
        <comment>A command the player types: one word, to list the high scores</comment>
        <translation>puntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status</source>
        <comment>A command the player types: one word, to hear cash, debt and health</comment>
        <translation>estado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy</source>
        <comment>A command the player types: one word, to buy food</comment>
        <translation>comprar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sell</source>
        <comment>A command the player types: one word, to sell food</comment>
        <translation>vender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>steal</source>
        <comment>A command the player types: one word, to steal food</comment>
        <translation>robar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>drive</source>
        <comment>A command the player types: one word, to drive to a supermarket</comment>
        <translation>conducir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>borrow</source>
        <comment>A command the player types: one word, to borrow from the bank</comment>
        <translation>pedir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pay</source>
        <comment>A command the player types: one word, to pay the bank</comment>
        <translation>pagar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>store</source>
        <comment>A command the player types: one word, for the weapon store</comment>
        <translation>armas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>doctor</source>
        <comment>A command the player types: one word, to call the doctor</comment>
        <translation>médico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <comment>A command the player types: one word, to undo</comment>
        <translation>deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new</source>
        <comment>A command the player types: one word, to begin a new game</comment>
        <translation>nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quit</source>
        <comment>A command the player types: one word, to quit (the game is kept)</comment>
        <translation>salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>run</source>
        <comment>A command the player types in a chase: one word, to run</comment>
        <translation>correr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stay</source>
        <comment>A command the player types in a chase: one word, to stand still</comment>
        <translation>quedarse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fight</source>
        <comment>A command the player types in a chase: one word, to fight</comment>
        <translation>luchar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave</source>
        <comment>A command the player types at the bank: one word, to leave it</comment>
        <translation>irse</translation>
    </message>
    <message>
        <location line="+322"/>
        <source>&quot;%1&quot; is not understood here. Type %2 for the commands.</source>
        <extracomment>The player typed a command with something it cannot take: %1 is what was typed. %2 is the word for the help.</extracomment>
        <translation>«%1» no se entiende aquí. Escribe %2 para ver las órdenes.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Say which food and how many: %1 FOOD QUANTITY.</source>
        <extracomment>How to steal: the command, the food and how many.</extracomment>
        <translation>Di qué producto y cuántos: %1 PRODUCTO CANTIDAD.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Say how much: %1 AMOUNT.</source>
        <extracomment>How to borrow: the command&apos;s word and the amount.</extracomment>
        <translation>Di cuánto: %1 CANTIDAD.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The bank wants %1; you have %2. Pay how much? (%3 AMOUNT, %4)</source>
        <extracomment>The bank holds the player until the debt is paid: %1 the debt, %2 the cash, %3 and %4 the words to pay and to leave.</extracomment>
        <translation>El banco quiere %1; tienes %2. ¿Cuánto pagas? (%3 CANTIDAD, %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Run, or stand still? (%1)</source>
        <extracomment>A chase&apos;s question, with the letters to type in brackets.</extracomment>
        <translation>¿Correr o quedarse? (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run? (%1)</source>
        <translation>¿Correr? (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run, stand still, or fight with: %1? (%2)</source>
        <extracomment>A chase&apos;s question: %1 the weapons owned, %2 the letters to type.</extracomment>
        <translation>¿Correr, quedarse o luchar con: %1? (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run, or fight with: %1? (%2)</source>
        <translation>¿Correr o luchar con: %1? (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day %1 of %2. %3. Cash %4.</source>
        <extracomment>The line after each trip: %1 the day, %2 the last day, %3 the supermarket, %4 the cash.</extracomment>
        <translation>Día %1 de %2. %3. Caja %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Debt %1. Health %2. Truck %3 of %4.</source>
        <extracomment>%1 the debt, %2 the health, %3 and %4 the truck&apos;s places taken and all its places.</extracomment>
        <translation>Debe %1. Salud %2. Camión %3 de %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The market in %1 on day %2:</source>
        <extracomment>The heading of the market&apos;s list: %1 the supermarket, %2 the day.</extracomment>
        <translation>El mercado en %1 el día %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3, up to %4</source>
        <extracomment>A row of the market: %1 its number, %2 the food, %3 the price, %4 the most the player can buy.</extracomment>
        <translation>%1. %2: %3, hasta %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The truck holds %1 of %2:</source>
        <extracomment>The heading of the truck&apos;s list: the places taken and all its places.</extracomment>
        <translation>El camión lleva %1 de %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3, paid %4 each, now %5</source>
        <extracomment>A row of the truck: %1 the food&apos;s number, %2 the food, %3 how many, %4 the average paid, %5 today&apos;s price.</extracomment>
        <translation>%1. %2: %3, pagado a %4, ahora %5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Prices, today first, then the days before:</source>
        <extracomment>The heading of the prices: today&apos;s first, then the days before.</extracomment>
        <translation>Precios, hoy primero, luego los días anteriores:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>High scores:</source>
        <extracomment>The heading of the high scores.</extracomment>
        <translation>Mejores puntuaciones:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Place %1 is free.</source>
        <extracomment>The last place of the high scores holds no score yet: %1 its number.</extracomment>
        <translation>El puesto %1 está libre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Places %1 to %2 are free.</source>
        <extracomment>The last places of the high scores hold no score yet: %1 the first of them, %2 the last.</extracomment>
        <translation>Los puestos del %1 al %2 están libres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The weapon store (%1 NUMBER buys one):</source>
        <extracomment>The heading of the weapon store&apos;s list: %1 the store&apos;s word.</extracomment>
        <translation>La tienda de armas (%1 NÚMERO compra una):</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The game is over: type %1 for a new game, or %2.</source>
        <extracomment>The game has ended; only a new game (or quitting) is left: %1 and %2 the words for them.</extracomment>
        <translation>La partida ha terminado: escribe %1 para una nueva, o %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (%2)</source>
        <extracomment>A command in the help: %1 its word, %2 its short form.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 FOOD [QUANTITY] (%2): buy; the most you can without a quantity</source>
        <extracomment>The terminal&apos;s help, one command a line: %1 its word, %2 its short form.</extracomment>
        <translation>%1 PRODUCTO [CANTIDAD] (%2): comprar; sin cantidad, lo máximo posible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 FOOD [QUANTITY] (%2): sell; all you have without a quantity</source>
        <translation>%1 PRODUCTO [CANTIDAD] (%2): vender; sin cantidad, todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 FOOD QUANTITY (%2)</source>
        <translation>%1 PRODUCTO CANTIDAD (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 SUPERMARKET (%2): Coles, Maxi, Safeway, IGA, Franklins, BI-LO</source>
        <translation>%1 SUPERMERCADO (%2): Coles, Maxi, Safeway, IGA, Franklins, BI-LO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 AMOUNT (%2), %3 [AMOUNT] (%4), %5 [WEAPON] (%6), %7 [POINTS] (%8)</source>
        <extracomment>The terminal&apos;s help: the bank, the weapon store and the doctor, each word with its short form.</extracomment>
        <translation>%1 CANTIDAD (%2), %3 [CANTIDAD] (%4), %5 [ARMA] (%6), %7 [PUNTOS] (%8)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Type %1 or %2.</source>
        <extracomment>What can be typed when nothing is asked: %1 the commands&apos; words with commas between, %2 the word to quit.</extracomment>
        <translation>Escribe %1 o %2.</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>%1 (yours)</source>
        <extracomment>A weapon the player has, in the store&apos;s list.</extracomment>
        <translation>%1 (tuya)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A food is its number in the market or the start of its name.</source>
        <translation>Un producto es su número en el mercado o el principio de su nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a chase: r to run, s to stand still, f to fight. To a question: y or n.</source>
        <translation>En una persecución: r para correr, s para quedarse, f para luchar. A una pregunta: s o n.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The game&apos;s record could not be kept: %1</source>
        <extracomment>The record of a challenge&apos;s game could not be written: %1 says why.</extracomment>
        <translation>No se pudo guardar el registro de la partida: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game&apos;s record: %1</source>
        <extracomment>Where the record of a challenge&apos;s game was written: %1 is the file.</extracomment>
        <translation>El registro de la partida: %1</translation>
    </message>
</context>
<context>
    <name>TermMain</name>
    <message>
        <location filename="../src/term/main.cpp" line="+63"/>
        <source>Marlowick in a terminal.</source>
        <extracomment>The terminal program&apos;s description in its --help.</extracomment>
        <translation>Marlowick en un terminal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line for each change, no cursor movement: for screen readers and scripts.</source>
        <translation>Una línea por cada cambio, sin mover el cursor: para lectores de pantalla y guiones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play the game&apos;s sounds (off by default).</source>
        <translation>Tocar los sonidos del juego (apagados por defecto).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play the challenge of this code (today: the day&apos;s).</source>
        <translation>Jugar el reto de este código (today: el del día).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check a challenge&apos;s record and say what it comes to.</source>
        <translation>Comprobar el registro de un reto y decir a qué llega.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>TermStart</name>
    <message>
        <location filename="../src/term/TermStart.cpp" line="+42"/>
        <source>The challenge can begin once the game waits for nothing.</source>
        <extracomment>The game continued waits for an answer, so the challenge asked for on the command line cannot begin.</extracomment>
        <translation>El reto puede empezar en cuanto la partida no espere nada.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 [%2]</source>
        <extracomment>The name prompt: %1 asks for the name, %2 is the name an empty line takes.</extracomment>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Marlowick is already running: one copy plays at a time.</source>
        <extracomment>Said by a second copy of the game before it ends.</extracomment>
        <translation>Marlowick ya está en marcha: solo juega una copia a la vez.</translation>
    </message>
</context>
<context>
    <name>TradeFigures</name>
    <message>
        <location filename="../src/trade/TradeFigures.cpp" line="+26"/>
        <source>%1 of %2: %3 each</source>
        <extracomment>%1 is the caption (&quot;Price&quot;, &quot;Worth&quot;), %2 the food, %3 the price of one unit.</extracomment>
        <translation>%1 de %2: %3 c/u</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2</source>
        <extracomment>A caption (&quot;Total&quot;, &quot;In all&quot;) and its figure or why there is none.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/term/TermCommands.cpp" line="-668"/>
        <source>type a whole number</source>
        <translation>escribe un número entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/term/TermCommands.cpp" line="+2"/>
        <source>at least 1</source>
        <translation>como mínimo 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermCommands.cpp" line="+3"/>
        <source>only 1 fits in the truck</source>
        <translation>solo cabe 1 en el camión</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location filename="../src/term/TermCommands.cpp" line="+1"/>
        <location line="+234"/>
        <source>only %n fit in the truck</source>
        <translation>
            <numerusform>solo cabe %n en el camión</numerusform>
            <numerusform>solo caben %n en el camión</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/term/TermCommands.cpp" line="-232"/>
        <source>you have only %1</source>
        <extracomment>%1 is the number of units of the food in the truck.</extracomment>
        <translation>solo tienes %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermCommands.cpp" line="+2"/>
        <source>%1, more than your %2</source>
        <extracomment>%1 is the total, %2 the cash.</extracomment>
        <translation>%1, más que tus %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profit: %1</source>
        <translation>Ganancia: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loss: %1 on the %2 paid each</source>
        <extracomment>%1 is the loss, %2 the average price paid for one unit.</extracomment>
        <translation>Pérdida: %1 (pagaste %2 c/u)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profit: %1 on the %2 paid each</source>
        <extracomment>%1 is the profit, %2 the average price paid for one unit.</extracomment>
        <translation>Ganancia: %1 (pagaste %2 c/u)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If caught: arrest, the third time</source>
        <translation>Si te pillan: a la tercera, te detienen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If caught: a fine of %1</source>
        <translation>Si te pillan: multa de %1</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <location filename="../src/views/TrendIcons.cpp" line="+121"/>
        <source>above the usual price</source>
        <translation>por encima del precio habitual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>below the usual price</source>
        <translation>por debajo del precio habitual</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at the usual price</source>
        <translation>al precio habitual</translation>
    </message>
</context>
<context>
    <name>TruckList</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+36"/>
        <source>Food</source>
        <extracomment>Column headers of the truck list; Qty is the quantity held.</extracomment>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
</context>
<context>
    <name>Weapon</name>
    <message>
        <location filename="../src/core/Catalogue.h" line="-107"/>
        <source>9mm</source>
        <translation>9mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Magnum</source>
        <translation>Magnum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine gun</source>
        <translation>Ametralladora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rocket launcher</source>
        <translation>Lanzacohetes</translation>
    </message>
</context>
<context>
    <name>frmBuy</name>
    <message>
        <location filename="../src/trade/frmBuy.cpp" line="+12"/>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter how many would you like to purchase</source>
        <translation>¿Cuántas unidades quieres comprar?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>frmChallenge</name>
    <message>
        <location filename="../src/challenge/frmChallenge.cpp" line="+18"/>
        <source>New Challenge</source>
        <translation>Nuevo reto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Everyone who plays the same code meets the same market: the same prices and the same luck on the same day at the same supermarket. Share the code, then compare scores.</source>
        <translation>Todos los que juegan el mismo código encuentran el mismo mercado: los mismos precios y la misma suerte el mismo día en el mismo supermercado. Comparte el código y comparad vuestras puntuaciones.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;ode:</source>
        <translation>&amp;Código:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge code</source>
        <translation>Código del reto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Today&apos;s Challenge</source>
        <translation>Reto de &amp;hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Random Code</source>
        <translation>Código &amp;aleatorio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmChallengeResult</name>
    <message>
        <location filename="../src/challenge/frmChallengeResult.cpp" line="+58"/>
        <source>Challenge %1</source>
        <translation>Reto %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your score: %1</source>
        <translation>Tu puntuación: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game ended on day %1, before the last day: no score.</source>
        <translation>La partida terminó el día %1, antes del último día: sin puntuación.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Result to share:</source>
        <translation>&amp;Resultado para compartir:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Best on this code on this computer:</source>
        <translation>&amp;Mejores de este código en este ordenador:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Played</source>
        <translation>Jugado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best on this code</source>
        <translation>Mejores de este código</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The record of this game could not be saved: %1</source>
        <translation>No se pudo guardar el registro de esta partida: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The record that proves this score is saved as %1</source>
        <translation>El registro que prueba esta puntuación está guardado como %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A score board&apos;s address can be set in Options &gt; Score Board, to send this result there.</source>
        <translation>La dirección de una tabla de puntuaciones se indica en Opciones &gt; Tabla de puntuaciones, para enviar allí este resultado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Send my result</source>
        <translation>En&amp;viar mi resultado</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <location filename="../src/views/frmChart.cpp" line="+28"/>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dashed: the usual price, %1. Band: most days, %2 to %3. A ring marks a jump (up to %4) or a special (down to %5).</source>
        <extracomment>How to read the chart: %1 is the usual price, %2 to %3 the prices of most days, %4 a jump&apos;s top, %5 a special&apos;s bottom.</extracomment>
        <translation>Discontinua: precio habitual, %1. Franja: casi todos los días, %2 a %3. Círculo: subidón (hasta %4) u oferta (hasta %5).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>, days 1 to %1: lowest %2 on day %3, highest %4 on day %5, last %6. </source>
        <extracomment>Follows a food&apos;s name, for screen readers: %1 is the last day, %2 and %4 the lowest and highest prices, %3 and %5 their days, %6 the last price.</extracomment>
        <translation>, días 1 a %1: mínimo %2 el día %3, máximo %4 el día %5, último %6. </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Price Chart</source>
        <translation>Gráfico de precios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Food:</source>
        <translation>&amp;Ver:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prices by day</source>
        <translation>Precios por día</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmDoctor</name>
    <message>
        <location filename="../src/encounters/frmDoctor.cpp" line="+19"/>
        <location line="+5"/>
        <source>Doctor</source>
        <translation>Médico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many doctor points do you wish to buy?</source>
        <translation>¿Cuántos puntos de médico quieres comprar?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doctor points</source>
        <extracomment>The bar that sets the doctor points to buy, as a screen reader names it.</extracomment>
        <translation>Puntos de médico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>For each percentage of health you want to restore it will cost %3 money units. Your health is on %1% You would need %n doctor points costing %2 to restore your health. If each doctor point represents one percentage of your health you want to restore enter how many doctor points you want to buy</source>
        <extracomment>%1 is the health (a percentage), %n the doctor points needed for full health, %2 their cost, %3 the price of one point.</extracomment>
        <translation>
            <numerusform>Cada punto porcentual de salud que quieras recuperar cuesta %3 unidades de dinero. Tu salud está al %1%. Para recuperarla entera necesitarías %n punto de médico, que cuesta %2. Cada punto de médico es un punto porcentual de salud: escribe cuántos puntos de médico quieres comprar</numerusform>
            <numerusform>Cada punto porcentual de salud que quieras recuperar cuesta %3 unidades de dinero. Tu salud está al %1%. Para recuperarla entera necesitarías %n puntos de médico, que cuestan %2. Cada punto de médico es un punto porcentual de salud: escribe cuántos puntos de médico quieres comprar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFinances</name>
    <message>
        <location filename="../src/trade/frmFinances.cpp" line="+26"/>
        <source>Your Finances</source>
        <translation>Tus finanzas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cash</source>
        <translation>Caja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debit</source>
        <extracomment>What the player owes the bank (the game calls the debt its &quot;debit&quot;).</extracomment>
        <translation>Debe</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>&amp;Loan</source>
        <translation>&amp;Préstamo</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interest</source>
        <translation>Interés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pay</source>
        <translation>&amp;Devolver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interest: %1 % per trip</source>
        <translation>Interés: %1 % por viaje</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>After the next trip: %1</source>
        <translation>Tras el viaje: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank Loan</source>
        <translation>Préstamo bancario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How much money would you like to borrow?</source>
        <translation>¿Cuánto dinero quieres pedir prestado?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How much of the loan would you like to pay off?</source>
        <translation>¿Cuánto del préstamo quieres devolver?</translation>
    </message>
</context>
<context>
    <name>frmHistory</name>
    <message>
        <location filename="../src/views/frmHistory.cpp" line="+17"/>
        <source>Price History</source>
        <translation>Historial de precios</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Item</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Day</source>
        <extracomment>The price history&apos;s list of days, as a screen reader names it.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The day whose prices the list shows</source>
        <translation>El día cuyos precios muestra la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Each food&apos;s price on the chosen day</source>
        <translation>El precio de cada alimento el día elegido</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected food&apos;s prices as a chart</source>
        <translation>Los precios del producto elegido en un gráfico</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Day %1</source>
        <translation>Día %1</translation>
    </message>
</context>
<context>
    <name>frmHowToPlay</name>
    <message>
        <location filename="../src/views/frmHowToPlay.cpp" line="+48"/>
        <source>How to Play</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The aim</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You drive a food truck between six supermarkets for %1 days. You start with %2 in cash and a debt of %3 to the bank.</source>
        <extracomment>%1 the days a game lasts, %2 the cash and %3 the debt a game starts with.</extracomment>
        <translation>Conduces un camión de comida entre seis supermercados durante %1 días. Empiezas con %2 en caja y una deuda de %3 con el banco.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When the trip of day %1 is done, your score is the cash you have. The debt is not taken from the score, but it grows with every trip and the bank can end your game: pay it back in time.</source>
        <extracomment>%1 the last day.</extracomment>
        <translation>Tras el viaje del día %1, tu puntuación es lo que tengas en caja. La deuda no se resta de la puntuación, pero crece con cada viaje y el banco puede acabar con tu partida: devuélvela a tiempo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On day %1 the supermarkets&apos; buttons read FINISH. Sell all your food before the last trip: the game does not end while food is left on the truck.</source>
        <extracomment>%1 the day before the last.</extracomment>
        <translation>El día %1 los botones de los supermercados dicen TERMINAR. Vende toda tu comida antes del último viaje: la partida no termina mientras quede comida en el camión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The market</source>
        <translation>El mercado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each of the six supermarkets sells the same %1 foods, and every day brings new prices. Buy where a food is cheap and sell it where it is dear.</source>
        <extracomment>%1 the number of foods.</extracomment>
        <translation>Los seis supermercados venden los mismos %1 alimentos, y cada día trae precios nuevos. Compra donde un alimento está barato y véndelo donde está caro.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a food in the supermarket&apos;s list and press Buy, or one of your items and press Sell. An arrow beside a price shows whether it is above or below the usual price.</source>
        <translation>Elige un alimento en la lista del supermercado y pulsa Comprar, o uno de tu camión y pulsa Vender. Una flecha junto al precio indica si está por encima o por debajo del precio habitual.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now and then the news tells of a price that jumped or fell %1 times over: buy after a fall, sell into a jump. The price history, the price chart and the journal help you remember.</source>
        <extracomment>%1 how many times a price jumps or falls with the news.</extracomment>
        <translation>De vez en cuando, las noticias cuentan que un precio se ha multiplicado o dividido por %1: compra tras una caída, vende en una subida. El historial, el gráfico de precios y el diario te ayudan a recordar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your truck</source>
        <translation>Tu camión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your truck holds %1 items; Items in the panel shows how many you carry.</source>
        <extracomment>%1 the items the first truck holds.</extracomment>
        <translation>Tu camión lleva %1 artículos; Carga, en el panel, muestra cuántos llevas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the way you may be offered a bigger truck: one for %1 items at %2 once you have more cash than that, later one for %3 items at %4.</source>
        <extracomment>%1 and %3 the items the bigger trucks hold, %2 and %4 their prices.</extracomment>
        <translation>Por el camino quizá te ofrezcan un camión más grande: uno de %1 artículos por %2 cuando tengas más dinero que eso, y luego uno de %3 artículos por %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From day %1 you may steal food instead of buying it. One try in %2 works; a thief who is caught pays %3 % of the cash, and the third time you are caught you are arrested and the game is over.</source>
        <extracomment>%1 the first day of stealing, %2 the chance (1 in %2), %3 the fine in per cent.</extracomment>
        <translation>Desde el día %1 puedes robar comida en vez de comprarla. Sale bien uno de cada %2 intentos; al ladrón pillado le multan con el %3 % de su caja, y a la tercera vez te arrestan y la partida termina.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The bank</source>
        <translation>El banco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You start owing the bank %1, and the debt grows by %2 % with every trip.</source>
        <extracomment>%1 the debt a game starts with, %2 the interest in per cent.</extracomment>
        <translation>Empiezas debiendo %1 al banco, y la deuda crece un %2 % con cada viaje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press Finances to borrow more, up to a debt of %1, or to pay back what you owe.</source>
        <extracomment>%1 the most the player may owe after a loan.</extracomment>
        <translation>Pulsa Finanzas para pedir más, hasta una deuda de %1, o para devolver lo que debes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Over %1 the bank warns you. Over %2 it wants its money at once: if your cash cannot pay it, you are bankrupt and the game is over.</source>
        <extracomment>%1 the debt the bank warns about, %2 the debt it calls in.</extracomment>
        <translation>Por encima de %1 el banco te avisa. Por encima de %2 quiere su dinero ya: si tu caja no alcanza, quiebras y la partida termina.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dangers</source>
        <translation>Peligros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some days bring trouble. Muggers take a third of your cash. Once you have sold food, a supermarket&apos;s manager may come after you; once you have stolen or fought, the police may.</source>
        <translation>Algunos días traen problemas. Unos atracadores se llevan un tercio de tu caja. Cuando ya has vendido comida, puede perseguirte el encargado de un supermercado; cuando ya has robado o luchado, la policía.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a chase you can run, stand still (the manager lets a truck without food go) or fight with a weapon you own. Shooting down the last cop pays a reward.</source>
        <translation>En una persecución puedes huir, quedarte quieto (el encargado deja ir un camión sin comida) o luchar con un arma tuya. Abatir al último policía da una recompensa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every hit costs health, and at none the game is over. The Doctor gives health back at %1 a point.</source>
        <extracomment>%1 the price of one point of health.</extracomment>
        <translation>Cada golpe te quita salud, y sin salud la partida termina. El Médico te devuelve salud a %1 el punto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The weapon store</source>
        <translation>La armería</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2</source>
        <extracomment>A weapon on offer: %1 its name, %2 its price.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Store sells weapons for the chases: %1.</source>
        <extracomment>%1 the weapons on offer, each with its price.</extracomment>
        <translation>En Armería se compran armas para las persecuciones: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A dearer weapon hits more often, and the two biggest can take down several cops with one shot. A weapon is bought once and kept for the rest of the game.</source>
        <translation>Un arma más cara acierta más a menudo, y las dos más grandes pueden abatir a varios policías de un disparo. Un arma se compra una vez y se conserva hasta el final de la partida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tab moves between the controls, Enter presses the button that has the focus and Escape closes a window. Alt and a supermarket&apos;s underlined letter drives there.</source>
        <translation>Tab pasa de un control a otro, Intro pulsa el botón que tiene el foco y Esc cierra una ventana. Alt y la letra subrayada de un supermercado te llevan allí.</translation>
    </message>
</context>
<context>
    <name>frmJournal</name>
    <message>
        <location filename="../src/views/frmJournal.cpp" line="+48"/>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What happened, day by day</source>
        <translation>Lo que pasó, día a día</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/app/frmMain.cpp" line="+95"/>
        <source>You are now in </source>
        <extracomment>The place label before the first trip; a supermarket&apos;s name follows on arrival.</extracomment>
        <translation>Ahora estás en </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Supermarket Items:</source>
        <translation>En el supermercado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Items</source>
        <translation>En tu camión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Buy &gt;&gt;</source>
        <translation>Comprar &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steal &gt;&gt;</source>
        <translation>Robar &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Sell</source>
        <translation>&lt;&lt; Vender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finances</source>
        <translation>Finanzas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculator</source>
        <extracomment>Starts the desktop&apos;s calculator. The main window&apos;s commands are narrow buttons and have no Alt keys.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doctor</source>
        <translation>Médico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store</source>
        <extracomment>Opens the weapon store.</extracomment>
        <translation>Armería</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prices History</source>
        <extracomment>The tooltip of the History button.</extracomment>
        <translation>Historial de precios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buy the selected food</source>
        <translation>Comprar el producto elegido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steal the selected food</source>
        <translation>Robar el producto elegido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sell the selected food</source>
        <translation>Vender el producto elegido</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finances</source>
        <translation>&amp;Finanzas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History</source>
        <translation>&amp;Historial de precios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Price &amp;Chart</source>
        <translation>&amp;Gráfico de precios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Options</source>
        <extracomment>A submenu: the truck&apos;s sound and the other sounds, each on or off.</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enable Sounds</source>
        <translation>&amp;Activar sonidos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Truck sound</source>
        <translation>Sonido del &amp;camión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Other sounds</source>
        <translation>&amp;Otros sonidos</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Marlowick</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Purchase</source>
        <translation>&amp;Deshacer la compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Sale</source>
        <translation>&amp;Deshacer la venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Loan</source>
        <translation>&amp;Deshacer el préstamo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Payment</source>
        <translation>&amp;Deshacer la devolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Weapon Purchase</source>
        <translation>&amp;Deshacer la compra del arma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Doctor&apos;s Visit</source>
        <translation>&amp;Deshacer la visita al médico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo New Game</source>
        <translation>&amp;Deshacer la nueva partida</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>I didn&apos;t bother adding help since this game shouldn&apos;t be hard to understand. If there is a bug or you cant understand how to use a feature on this game email marlowick-help@users.example.org</source>
        <translation>No me he molestado en escribir una ayuda porque este juego no debería ser difícil de entender. Si encuentras un fallo o no entiendes cómo funciona algo del juego, escribe a marlowick-help@users.example.org</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How to &amp;Play</source>
        <extracomment>Opens the rules of the game, a topic at a time.</extracomment>
        <translation>&amp;Reglas del juego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game &amp;Summary</source>
        <extracomment>How the game that ended went; there from its end until the next game&apos;s first move.</extracomment>
        <translation>&amp;Resumen de la partida</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>&amp;High Contrast</source>
        <extracomment>Shows the windows in colours that stand out more from each other (on or off).</extracomment>
        <translation>Alto &amp;contraste</translation>
    </message>
</context>
<context>
    <name>frmManager</name>
    <message>
        <location filename="../src/encounters/frmManager.cpp" line="+11"/>
        <source>The Manager</source>
        <translation>El encargado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The manager is chasing you from the supermarket. It is illegal to trade food items to food departments without a license of some kind</source>
        <translation>El encargado te está echando del supermercado. Vender comida a las secciones de alimentación sin algún tipo de licencia es ilegal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run</source>
        <translation>&amp;Huir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stay</source>
        <translation>&amp;Quedarse</translation>
    </message>
</context>
<context>
    <name>frmName</name>
    <message>
        <location filename="../src/scores/frmName.cpp" line="+23"/>
        <source>Enter your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/term/TermStart.cpp" line="-50"/>
        <source>Please enter your name</source>
        <translation>Escribe tu nombre, por favor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location filename="../src/term/TermStart.cpp" line="+11"/>
        <source>Names can only be up to %n characters long.</source>
        <translation>
            <numerusform>Los nombres pueden tener como máximo %n carácter.</numerusform>
            <numerusform>Los nombres pueden tener como máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/term/TermStart.cpp" line="+1"/>
        <source>Name</source>
        <extracomment>The title of the message about a name that is too long.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermStart.cpp" line="+4"/>
        <source>Invalid name.</source>
        <translation>Nombre no válido.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/term/TermStart.cpp" line="+1"/>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
</context>
<context>
    <name>frmPolice</name>
    <message>
        <location filename="../src/encounters/frmPolice.cpp" line="+14"/>
        <source>Police chase</source>
        <translation>Persecución policial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Run</source>
        <translation>&amp;Huir</translation>
    </message>
</context>
<context>
    <name>frmScoreBoard</name>
    <message>
        <location filename="../src/challenge/frmScoreBoard.cpp" line="+19"/>
        <source>Score Board</source>
        <translation>Tabla de puntuaciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A score board plays each challenge&apos;s record it is sent through the rules and ranks the results on the same code. Leave the address empty to send nothing.</source>
        <translation>Una tabla de puntuaciones repasa según las reglas cada registro de desafío que recibe y ordena los resultados de un mismo código. Sin dirección no se envía nada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board &amp;address:</source>
        <translation>&amp;Dirección de la tabla:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score board address</source>
        <translation>Dirección de la tabla de puntuaciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>An address starts with http:// or https:// and names a host.</source>
        <translation>Una dirección empieza por http:// o https:// y nombra un servidor.</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <location filename="../src/scores/frmScores.cpp" line="+71"/>
        <location line="+13"/>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmSell</name>
    <message>
        <location filename="../src/trade/frmSell.cpp" line="+12"/>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter how many would you like to sell</source>
        <translation>¿Cuántas unidades quieres vender?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sell</source>
        <translation>&amp;Vender</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>frmSendResult</name>
    <message>
        <location filename="../src/challenge/frmSendResult.cpp" line="+23"/>
        <source>Send My Result</source>
        <translation>Enviar mi resultado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record of this game goes to the score board, which plays it through the rules before the result stands there.</source>
        <translation>El registro de esta partida va a la tabla de puntuaciones, que lo repasa según las reglas antes de que el resultado figure en ella.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sent &amp;to:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decisions:</source>
        <translation>Decisiones:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record&apos;s size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../src/views/frmSplash.cpp" line="+24"/>
        <source>Version %1.%2</source>
        <extracomment>%1 is the major version, %2 the minor one.</extracomment>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>F O O D   T R A D I N G   G A M E</source>
        <extracomment>The About panel&apos;s tagline, letters spaced out; keep about this length.</extracomment>
        <translation>C O M P R A   Y   V E N T A</translation>
    </message>
</context>
<context>
    <name>frmSteal</name>
    <message>
        <location filename="../src/trade/frmSteal.cpp" line="+13"/>
        <source>Steal</source>
        <translation>Robar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stealing items is a risk. If you steel an item you may  get caught and you will have to pay large fines. How many items do you want to steal?</source>
        <translation>Robar es arriesgado. Si robas algo, te pueden pillar y tendrás que pagar multas muy gordas. ¿Cuántas unidades quieres robar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Steal</source>
        <translation>&amp;Robar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Worth</source>
        <extracomment>Captions of the figures: what one unit is worth, and the units asked for in all.</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In all</source>
        <translation>En total</translation>
    </message>
</context>
<context>
    <name>frmStore</name>
    <message>
        <location filename="../src/encounters/frmStore.cpp" line="+18"/>
        <source>W-MART</source>
        <extracomment>The weapon store&apos;s name, a brand: usually kept as it is.</extracomment>
        <translation>W-MART</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Weapons</source>
        <translation>Armas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Weapon</source>
        <translation>Arma</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Items</source>
        <translation>Tus armas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;BUY</source>
        <extracomment>The weapon store&apos;s buttons are in capitals.</extracomment>
        <translation>&amp;COMPRAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to shopping basket</source>
        <translation>Añadir a la cesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;EXIT</source>
        <translation>&amp;SALIR</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <location filename="../src/views/frmSummary.cpp" line="+30"/>
        <source>Game Summary</source>
        <translation>Resumen de la partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cash:</source>
        <extracomment>The player&apos;s cash, as the status panel calls it.</extracomment>
        <translation>Caja:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debit:</source>
        <extracomment>The player&apos;s debt, as the status panel calls it.</extracomment>
        <translation>Debe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash less debit:</source>
        <translation>Caja menos debe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days played:</source>
        <translation>Días jugados:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best sale:</source>
        <extracomment>The sale that made the most; the next two lines name its food and figures.</extracomment>
        <translation>Mejor venta:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Worst sale:</source>
        <translation>Peor venta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chases met:</source>
        <extracomment>How many chases (the police or a manager) the player met.</extracomment>
        <translation>Persecuciones:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chases won:</source>
        <extracomment>Chases ended by shooting the manager or the last cop.</extracomment>
        <translation>Persecuciones ganadas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chases escaped:</source>
        <extracomment>Chases ended by running away or being let off.</extracomment>
        <translation>Huidas logradas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best sale&apos;s prices</source>
        <translation>Precios de la mejor venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best sale&apos;s gain</source>
        <translation>Ganancia de la mejor venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst sale&apos;s prices</source>
        <translation>Precios de la peor venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst sale&apos;s gain</source>
        <translation>Ganancia de la peor venta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 %2</source>
        <extracomment>A sale: %1 the units sold, %2 the food.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bought at %1, sold at %2</source>
        <extracomment>A sale: %1 the average price its units had cost, %2 the price they were sold at.</extracomment>
        <translation>Comprado a %1, vendido a %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Made %1</source>
        <extracomment>What a sale made over what its units had cost.</extracomment>
        <translation>Ganancia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost %1</source>
        <extracomment>What a sale lost against what its units had cost.</extracomment>
        <translation>Pérdida: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <extracomment>Instead of a sale: no food was sold (or only once, for the worst sale).</extracomment>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>frmWatch</name>
    <message>
        <location filename="../src/views/frmWatch.cpp" line="+39"/>
        <source>Watch a Game</source>
        <translation>Ver una partida</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The record holds no decisions to watch.</source>
        <translation>El registro no tiene decisiones que ver.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1, challenge %2</source>
        <extracomment>Who played the watched game, and on which challenge&apos;s market: &quot;Robyn, challenge 3HGU-RRFT&quot;.</extracomment>
        <translation>%1, reto %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Supermarket Items:</source>
        <translation>En el supermercado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their Items</source>
        <translation>En su camión</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+94"/>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>&amp;Step</source>
        <translation>Pa&amp;so</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;lower</source>
        <translation>Más &amp;lento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Faster</source>
        <translation>&amp;Más rápido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Price C&amp;hart</source>
        <translation>&amp;Gráfico de precios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One decision (Right arrow or N)</source>
        <translation>Una decisión (flecha derecha o N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play or pause (Space)</source>
        <translation>Reproducir o pausar (Espacio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster (+)</source>
        <translation>Más rápido (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower (-)</source>
        <translation>Más lento (-)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Step %1 was refused by the rules.</source>
        <translation>Las reglas rechazaron el paso %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The game ended: a score of %1 after 1 day.</source>
        <translation>La partida terminó: una puntuación de %1 tras 1 día.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game ended: a score of %1 after %2 days.</source>
        <translation>La partida terminó: una puntuación de %1 tras %2 días.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The record stops here, on day %1, before the game&apos;s end.</source>
        <translation>El registro se detiene aquí, el día %1, antes del final de la partida.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 step a second</source>
        <translation>1 paso por segundo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 steps a second</source>
        <translation>%1 pasos por segundo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step 0 of %1: the game begins.</source>
        <extracomment>Before the first step of a watched game; %1 is how many steps the record holds.</extracomment>
        <translation>Paso 0 de %1: la partida empieza.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 of %2: %3</source>
        <extracomment>&quot;Step 12 of 340: buy 12 Apricots&quot;.</extracomment>
        <translation>Paso %1 de %2: %3</translation>
    </message>
</context>
</TS>
