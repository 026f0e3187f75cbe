<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/controls/Accessibility.cpp" line="+80"/>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health: %1 %</source>
        <translation>Gesundheit: %1 %</translation>
    </message>
</context>
<context>
    <name>BoardClient</name>
    <message>
        <location filename="../src/challenge/BoardClient.cpp" line="+133"/>
        <source>The board placed your result at rank %1 with a score of %2.</source>
        <translation>Die Bestenliste führt dein Ergebnis auf Platz %1 (Punkte: %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This result is already on the board, at rank %1 with a score of %2.</source>
        <translation>Dieses Ergebnis steht schon in der Bestenliste, auf Platz %1 (Punkte: %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The board refused the result: %1</source>
        <extracomment>%1 is the board&apos;s own sentence, in the board&apos;s language.</extracomment>
        <translation>Die Bestenliste hat das Ergebnis abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board&apos;s answer could not be read (HTTP %1 %2).</source>
        <extracomment>%1 and %2: the HTTP status, such as &quot;502 Bad Gateway&quot;.</extracomment>
        <translation>Die Antwort der Bestenliste war nicht lesbar (HTTP %1 %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer from the board at %1: %2</source>
        <extracomment>%2 says what went wrong, such as &quot;Connection refused&quot;.</extracomment>
        <translation>Keine Antwort von der Bestenliste unter %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board at %1 took too long to answer.</source>
        <translation>Die Bestenliste unter %1 hat zu lange nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its page: %1</source>
        <translation>Seite der Liste: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>this copy of the game has no network module</source>
        <translation>dieser Kopie des Spiels fehlt das Netzwerkmodul</translation>
    </message>
</context>
<context>
    <name>ChallengeCode</name>
    <message>
        <location filename="../src/core/Challenge.cpp" line="+95"/>
        <source>A challenge code has eight characters, such as 7KQM-4XPD.</source>
        <translation>Ein Herausforderungscode hat acht Zeichen, zum Beispiel 7KQM-4XPD.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A challenge code has no 0, O, 1 or I, and only letters and digits.</source>
        <translation>Ein Herausforderungscode enthält kein 0, O, 1 oder I und nur Buchstaben und Ziffern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is mistyped: one character is wrong, or two are swapped.</source>
        <translation>Dieser Code ist vertippt: Ein Zeichen ist falsch, oder zwei sind vertauscht.</translation>
    </message>
</context>
<context>
    <name>ChallengeCommands</name>
    <message>
        <location filename="../src/challenge/ChallengeCommands.cpp" line="+36"/>
        <source>New &amp;Challenge...</source>
        <extracomment>Begins a game on a challenge&apos;s market, shared by everyone who plays its code.</extracomment>
        <translation>Neue &amp;Herausforderung...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Watch a Game...</source>
        <extracomment>Opens a challenge&apos;s record and plays it for the player to watch.</extracomment>
        <translation>Partie &amp;ansehen...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Score &amp;Board...</source>
        <extracomment>Sets the address of the score board a challenge&apos;s result can be sent to.</extracomment>
        <translation>&amp;Online-Bestenliste...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Watch a Game</source>
        <translation>Partie ansehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge records (*.marlowick-record);;All files (*)</source>
        <translation>Aufzeichnungen von Herausforderungen (*.marlowick-record);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>this computer keeps no games</source>
        <translation>dieser Computer behält keine Spiele</translation>
    </message>
</context>
<context>
    <name>ChallengeRecord</name>
    <message>
        <location filename="../src/core/Challenge.cpp" line="+48"/>
        <source>Marlowick challenge %1 · %2 · 1 day</source>
        <translation>Marlowick-Herausforderung %1 · %2 · 1 Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marlowick challenge %1 · %2 · %3 days</source>
        <translation>Marlowick-Herausforderung %1 · %2 · %3 Tage</translation>
    </message>
</context>
<context>
    <name>Chase</name>
    <message>
        <location filename="../src/core/Chase.cpp" line="+88"/>
        <source>One cop took a shot and got you!</source>
        <translation>Ein Polizist hat geschossen und dich getroffen!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One cop fired and just missed</source>
        <translation>Ein Polizist hat geschossen und knapp verfehlt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You lost them!</source>
        <translation>Du hast sie abgehängt!</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+145"/>
        <source>You missed!</source>
        <translation>Daneben!</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>You killed one!</source>
        <translation>Einen hast du erledigt!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You killed a few cops</source>
        <translation>Du hast ein paar Polizisten erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You killed a cop</source>
        <translation>Du hast einen Polizisten erledigt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>You killed the cop(s) and got %1 from them</source>
        <extracomment>%1 is the reward.</extracomment>
        <translation>Du hast den oder die Polizisten erledigt und ihnen %1 abgenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You killed the cops and got %1 from them</source>
        <translation>Du hast die Polizisten erledigt und ihnen %1 abgenommen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The chainsaw got you!</source>
        <translation>Die Kettensäge hat dich erwischt!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>He tried to get you with a chainsaw and missed</source>
        <translation>Er wollte dich mit der Kettensäge erwischen und hat dich verfehlt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The can hit you!</source>
        <translation>Die Dose hat dich getroffen!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>He threw a can and missed!</source>
        <translation>Er hat eine Dose geworfen und daneben getroffen!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>You lost him behind a parked car!</source>
        <translation>Du hast ihn hinter einem parkenden Auto abgehängt!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>He lets you off because he finds you have no food on you!</source>
        <translation>Er lässt dich laufen, weil du keine Lebensmittel dabeihast!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You stand there but he is still attacks you!</source>
        <translation>Du bleibst stehen, aber er greift dich trotzdem an!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You killed him!</source>
        <translation>Du hast ihn erledigt!</translation>
    </message>
</context>
<context>
    <name>ChaseWindow</name>
    <message>
        <location filename="../src/encounters/ChaseWindow.cpp" line="+56"/>
        <source>Weapon</source>
        <extracomment>A narrow column: the weapon&apos;s number.</extracomment>
        <translation>Waffe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;Fight</source>
        <translation>&amp;Kämpfen</translation>
    </message>
    <message numerus="yes">
        <location line="+67"/>
        <source>%n cop(s) are after you. You better run while you still can.</source>
        <translation>
            <numerusform>%n Polizist ist hinter dir her. Renn lieber, solange du noch kannst.</numerusform>
            <numerusform>%n Polizisten sind hinter dir her. Renn lieber, solange du noch kannst.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DailyEvents</name>
    <message>
        <location filename="../src/core/DailyEvents.cpp" line="+58"/>
        <source>There is a new truck available that can hold a total of %1 items, do you want to buy this for %2?</source>
        <extracomment>%1 is the truck&apos;s capacity, %2 its price.</extracomment>
        <translation>Es gibt einen neuen LKW, der insgesamt %1 Waren fasst. Willst du ihn für %2 kaufen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You found %1 packets of chocolates on a dead dude in the subway!</source>
        <extracomment>%1 is how many packets.</extracomment>
        <translation>Du hast bei einem toten Typen in der U-Bahn %1 Packungen Pralinen gefunden!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Two guys attacked you cause they wanted some money, you gave them %1 and ran.</source>
        <extracomment>%1 is the money taken.</extracomment>
        <translation>Zwei Typen haben dich überfallen, weil sie Geld wollten. Du hast ihnen %1 gegeben und bist abgehauen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cops insist that you stole a bike, even though you didn&apos;t. You have to pay a fine.</source>
        <translation>Die Polizei behauptet, du hättest ein Fahrrad geklaut, obwohl das nicht stimmt. Du musst eine Strafe zahlen.</translation>
    </message>
</context>
<context>
    <name>Food</name>
    <message>
        <location filename="../src/core/Catalogue.h" line="+27"/>
        <source>Apricots</source>
        <extracomment>The foods&apos; names show in narrow lists: keep them short.</extracomment>
        <translation>Aprikosen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Biscuits</source>
        <translation>Kekse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bread</source>
        <translation>Brot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Butter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cake Mix</source>
        <translation>Backmischung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cream</source>
        <translation>Sahne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Burgers</source>
        <translation>TK-Burger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Chips</source>
        <translation>TK-Pommes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Pizza</source>
        <translation>TK-Pizza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Icecream</source>
        <translation>Eiscreme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jelly</source>
        <translation>Wackelpudding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Milo</source>
        <translation>Milo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolates</source>
        <translation>Pralinen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BBQ Chicken</source>
        <translation>Grillhähnchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chips (12 pack)</source>
        <translation>Chips (12er-Pack)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolls (16 pack)</source>
        <translation>Brötchen (16er)</translation>
    </message>
</context>
<context>
    <name>FoodLists</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+24"/>
        <source>Usual price %1. Most days %2 to %3; a jump can take it to %4, a special down to %5.</source>
        <translation>Üblicher Preis %1. Meistens %2 bis %3; ein Preissprung kann ihn auf %4 treiben, ein Sonderangebot auf %5 senken.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/core/Game.cpp" line="+408"/>
        <source>You have to get rid of all your food before you can finish off</source>
        <translation>Du musst erst alle deine Lebensmittel loswerden, bevor du aufhören kannst</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your time has run out. You can play a new game or quit?</source>
        <translation>Deine Zeit ist um. Du kannst ein neues Spiel beginnen oder aufhören.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;re dead, begin new game?</source>
        <translation>Du bist tot. Ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>The bank want their money, they don&apos;t trust you with that huge debit. Pay up or else they will take you to court</source>
        <translation>Die Bank will ihr Geld, bei so hohen Schulden traut sie dir nicht mehr. Zahl zurück, sonst bringt sie dich vor Gericht</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bank wants their money, you have enough money to pay off this loan. You have to pay it now</source>
        <translation>Die Bank will ihr Geld. Du hast genug, um den Kredit abzuzahlen, und musst es jetzt tun</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>You don&apos;t have enough money to pay of this loan. Next time try to keep track of your debit</source>
        <translation>Du hast nicht genug Geld, um den Kredit abzuzahlen. Behalte deine Schulden nächstes Mal besser im Auge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to play again?</source>
        <translation>Willst du noch einmal spielen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You cannot loan more than %1.</source>
        <extracomment>%1 is the most the bank lends.</extracomment>
        <translation>Du kannst dir nicht mehr als %1 leihen.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>You can&apos;t afford it, borrow some money if you really want it!</source>
        <translation>Das kannst du dir nicht leisten. Leih dir Geld, wenn du es unbedingt willst!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You cannot risk getting caught before day %1</source>
        <extracomment>%1 is the first day stealing is possible.</extracomment>
        <translation>Vor Tag %1 darfst du nicht riskieren, erwischt zu werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You have nothing to sell</source>
        <translation>Du hast nichts zu verkaufen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You don&apos;t need a doctor at the moment</source>
        <translation>Du brauchst gerade keinen Arzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You can&apos;t afford a doctor</source>
        <translation>Du kannst dir keinen Arzt leisten</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>You have been caught, 0 has been deducted from your account</source>
        <translation>Du wurdest erwischt, 0 wurde von deinem Konto abgezogen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has been deducted from your account</source>
        <translation>%1 wurde von deinem Konto abgezogen</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>You have stolen too many times and will be arrested. Do you want to play again?</source>
        <translation>Du hast zu oft gestohlen und wirst verhaftet. Willst du noch einmal spielen?</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>You cannot afford to pay for this</source>
        <translation>Das kannst du dir nicht leisten</translation>
    </message>
</context>
<context>
    <name>GameAnnouncements</name>
    <message>
        <location filename="../src/core/Announcements.cpp" line="+22"/>
        <source>%1. Cash %2.</source>
        <extracomment>Said by a screen reader after a purchase or a sale (&quot;Bought 10 Apricots at 95 each: 950.&quot;), then the cash left.</extracomment>
        <translation>%1. Geld %2.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Day %1. %2.</source>
        <extracomment>Said by a screen reader at the end of a trip: %1 is the day, %2 the supermarket.</extracomment>
        <translation>Tag %1. %2.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <location filename="../src/save/GameKeeper.cpp" line="+282"/>
        <source>Do you want to continue your game on day %1 with %2 in cash and %3 in debt? No starts a new game.</source>
        <extracomment>%1 is the day the continued game shows, %2 its cash, %3 its debt; No is the message box&apos;s button.</extracomment>
        <translation>Willst du dein Spiel an Tag %1 mit %2 Bargeld und einem Soll von %3 fortsetzen? Nein beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your game stopped in the middle of a chase.</source>
        <translation>Dein Spiel hielt mitten in einer Verfolgung an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your game stopped where the bank wants a payment.</source>
        <translation>Dein Spiel hielt an, als die Bank eine Zahlung verlangte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved game could not be read, so a new game begins.</source>
        <translation>Das gespeicherte Spiel ließ sich nicht lesen, deshalb beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>This game cannot be saved on the disk, so it will be lost when Marlowick closes.</source>
        <translation>Dieses Spiel lässt sich nicht speichern, deshalb geht es verloren, wenn Marlowick beendet wird.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/core/Journal.cpp" line="+31"/>
        <source>A new game in Coles with %1 in cash and a debt of %2</source>
        <extracomment>%1 is the cash, %2 the debt.</extracomment>
        <translation>Ein neues Spiel bei Coles mit %1 Bargeld und %2 Schulden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drove from %1 to %2</source>
        <extracomment>A trip: %1 and %2 are supermarkets; the interest follows.</extracomment>
        <translation>Von %1 nach %2 gefahren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: no debt, no interest</source>
        <extracomment>Follows &quot;Drove from ... to ...&quot;.</extracomment>
        <translation>: keine Schulden, keine Zinsen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: interest %1, the debt is now %2</source>
        <extracomment>Follows &quot;Drove from ... to ...&quot;: %1 is the interest, %2 the new debt.</extracomment>
        <translation>: %1 Zinsen, die Schulden betragen jetzt %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>News: the price of %1 jumped from %2 to %3</source>
        <extracomment>%1 is a food, %2 and %3 prices.</extracomment>
        <translation>Nachricht: Der Preis für %1 ist von %2 auf %3 gesprungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>News: a special on %1, down from %2 to %3</source>
        <extracomment>%1 is a food, %2 and %3 prices.</extracomment>
        <translation>Nachricht: %1 im Sonderangebot, von %2 auf %3 gesenkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offered a truck for %1 items at %2: %3</source>
        <extracomment>%1 is the truck&apos;s capacity, %2 its price, %3 &quot;bought it&quot; or &quot;turned it down&quot;.</extracomment>
        <translation>Ein LKW für %1 Waren für %2 angeboten: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bought it</source>
        <translation>gekauft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>turned it down</source>
        <translation>abgelehnt</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Found %n %1 for nothing</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>%n × %1 umsonst gefunden</numerusform>
            <numerusform>%n × %1 umsonst gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mugged: lost %1</source>
        <translation>Überfallen: %1 verloren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fined %1 for a bike you did not steal</source>
        <translation>%1 Strafe für ein Fahrrad, das du nicht geklaut hast</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bought %n %1 at %2 each: %3</source>
        <extracomment>%n units of the food %1, %2 the price of one, %3 the total.</extracomment>
        <translation>
            <numerusform>%n × %1 zu je %2 gekauft: %3</numerusform>
            <numerusform>%n × %1 zu je %2 gekauft: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Sold %n %1 at %2 each: %3</source>
        <extracomment>%n units of the food %1, %2 the price of one, %3 the total.</extracomment>
        <translation>
            <numerusform>%n × %1 zu je %2 verkauft: %3</numerusform>
            <numerusform>%n × %1 zu je %2 verkauft: %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, no profit on the %1 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the average price paid for one.</extracomment>
        <translation>, kein Gewinn gegenüber den bezahlten %1 je Stück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, a profit of %1 on the %2 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the profit, %2 the average price paid for one.</extracomment>
        <translation>, %1 Gewinn gegenüber den bezahlten %2 je Stück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, a loss of %1 on the %2 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the loss, %2 the average price paid for one.</extracomment>
        <translation>, %1 Verlust gegenüber den bezahlten %2 je Stück</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Stole %n %1 and got away</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>%n × %1 gestohlen und entkommen</numerusform>
            <numerusform>%n × %1 gestohlen und entkommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Caught stealing %n %1: fined %2</source>
        <extracomment>%n units of the food %1; %2 is the fine.</extracomment>
        <translation>
            <numerusform>Beim Stehlen von %n × %1 erwischt: %2 Strafe</numerusform>
            <numerusform>Beim Stehlen von %n × %1 erwischt: %2 Strafe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Caught stealing %n %1 a third time: arrested</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Zum dritten Mal beim Stehlen erwischt (%n × %1): verhaftet</numerusform>
            <numerusform>Zum dritten Mal beim Stehlen erwischt (%n × %1): verhaftet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Borrowed %1: the debt is now %2</source>
        <translation>%1 geliehen: Die Schulden betragen jetzt %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paid back %1: the debt is now %2</source>
        <translation>%1 zurückgezahlt: Die Schulden betragen jetzt %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bank warned you about the debt of %1</source>
        <translation>Die Bank hat dich wegen %1 Schulden gewarnt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bank called in the debt of %1: pay it now</source>
        <translation>Die Bank fordert die Schulden von %1 zurück: sofort zahlen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bank called in the debt of %1, and %2 in cash could not pay it</source>
        <extracomment>%1 is the debt, %2 the cash.</extracomment>
        <translation>Die Bank fordert die Schulden von %1 zurück, und %2 Bargeld reichten dafür nicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Police chase: 1 cop after you</source>
        <translation>Polizeijagd: 1 Polizist ist hinter dir her</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Police chase: %n cops after you</source>
        <translation>
            <numerusform>Polizeijagd: %n Polizist ist hinter dir her</numerusform>
            <numerusform>Polizeijagd: %n Polizisten sind hinter dir her</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manager chases you from the supermarket</source>
        <translation>Der Filialleiter jagt dich aus dem Supermarkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You run</source>
        <translation>Du rennst weg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You stand still</source>
        <translation>Du bleibst stehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You fire the %1</source>
        <extracomment>%1 is a weapon.</extracomment>
        <translation>Du schießt mit: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %1 health, %2 left</source>
        <extracomment>Follows what a chase window said: %1 is the health lost (a negative number), %2 the health left.</extracomment>
        <translation> %1 Gesundheit, noch %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 cop left</source>
        <translation>Noch 1 Polizist</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n cops left</source>
        <translation>
            <numerusform>Noch %n Polizist</numerusform>
            <numerusform>Noch %n Polizisten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Won the chase: %1 from the cops</source>
        <translation>Jagd gewonnen: %1 von den Polizisten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The manager let you off: no food on you</source>
        <translation>Der Filialleiter ließ dich laufen: keine Lebensmittel dabei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The doctor gave you %1 health for %2: health %3</source>
        <extracomment>%1 is the health points bought, %2 their cost, %3 the health now.</extracomment>
        <translation>Der Arzt gab dir %1 Gesundheit für %2: Gesundheit %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bought a %1 for %2</source>
        <extracomment>%1 is a weapon, %2 its price.</extracomment>
        <translation>%1 für %2 gekauft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game is over: your score is %1</source>
        <translation>Das Spiel ist aus: Deine Punktzahl ist %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be saved on the disk</source>
        <translation>Das Spiel ließ sich nicht speichern</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n earlier entries of the journal were dropped</source>
        <extracomment>The oldest entries of a very long journal were dropped when the game was saved.</extracomment>
        <translation>
            <numerusform>%n älterer Eintrag des Tagebuchs wurde verworfen</numerusform>
            <numerusform>%n ältere Einträge des Tagebuchs wurden verworfen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What happened</source>
        <translation>Was geschah</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day %1: %2</source>
        <extracomment>A line of the journal as text: %1 is the day, %2 what happened.</extracomment>
        <translation>Tag %1: %2</translation>
    </message>
</context>
<context>
    <name>LineQuestions</name>
    <message>
        <location filename="../src/term/TermServices.cpp" line="+25"/>
        <source>Please answer y or n.</source>
        <extracomment>The answer typed to a yes-or-no question was neither.</extracomment>
        <translation>Bitte mit j oder n antworten.</translation>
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
        <translation>j ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n no</source>
        <extracomment>The words a player types to answer no, separated by spaces (English &quot;n no&quot; always works too).</extracomment>
        <translation>n nein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (y, n)</source>
        <extracomment>After a yes-or-no question: the letters to type.</extracomment>
        <translation> (j, n)</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+87"/>
        <source>Food</source>
        <extracomment>Column headers of the market list.</extracomment>
        <translation>Ware</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
</context>
<context>
    <name>PriceChart</name>
    <message>
        <location filename="../src/views/PriceChart.cpp" line="+54"/>
        <source>Price chart</source>
        <translation>Preisdiagramm</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Day</source>
        <extracomment>The title of the chart&apos;s axis of days.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Price</source>
        <extracomment>The title of the chart&apos;s axis of prices.</extracomment>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>usual</source>
        <extracomment>Beside the dashed line of the usual price; short.</extracomment>
        <translation>üblich</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Day %1: %2</source>
        <extracomment>A tooltip on the chart: %1 is the day, %2 the price.</extracomment>
        <translation>Tag %1: %2</translation>
    </message>
</context>
<context>
    <name>Prices</name>
    <message>
        <location filename="../src/core/modMain.cpp" line="+50"/>
        <source>The price of %1 has raised!</source>
        <extracomment>%1 is a food&apos;s name.</extracomment>
        <translation>Der Preis für %1 ist gestiegen!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Today&apos;s special is on %1</source>
        <extracomment>%1 is a food&apos;s name.</extracomment>
        <translation>Heute im Sonderangebot: %1</translation>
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
        <translation>Menge</translation>
    </message>
</context>
<context>
    <name>QuantityWindow</name>
    <message>
        <location line="+90"/>
        <source>Item(s)</source>
        <extracomment>After the box of the quantity to buy, sell or steal.</extracomment>
        <translation>Stück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message>
        <location filename="../src/save/RecordCheck.cpp" line="+25"/>
        <source>(no number)</source>
        <translation>(keine Zahl)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>day %1, cash %2, debt %3</source>
        <translation>Tag %1, Geld %2, Soll %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 (%2)</source>
        <translation>Schritt %1 (%2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>drive to %1</source>
        <translation>nach %1 fahren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy %1 %2</source>
        <translation>%1 %2 kaufen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sell %1 %2</source>
        <translation>%1 %2 verkaufen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steal %1 %2</source>
        <translation>%1 %2 stehlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>borrow %1</source>
        <translation>%1 leihen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pay back %1</source>
        <translation>%1 zurückzahlen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>buy the %1</source>
        <translation>%1 kaufen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy %1 health points</source>
        <translation>%1 Gesundheitspunkte kaufen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>run</source>
        <translation>rennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stay</source>
        <translation>stehen bleiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fire the %1</source>
        <translation>mit %1 schießen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>answer yes</source>
        <translation>mit Ja antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer no</source>
        <translation>mit Nein antworten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave the bank</source>
        <translation>die Bank verlassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave the chase</source>
        <translation>die Verfolgung verlassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>rückgängig machen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This record was played under version %1 of the rules; this Marlowick plays version %2 and cannot check it.</source>
        <translation>Diese Aufzeichnung wurde nach Version %1 der Regeln gespielt; dieses Marlowick spielt Version %2 und kann sie nicht prüfen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This is no challenge record Marlowick can read (line %1: %2).</source>
        <translation>Dies ist keine Aufzeichnung einer Herausforderung, die Marlowick lesen kann (Zeile %1: %2).</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the record says %1 after it; the rules come to %2.</source>
        <translation>die Aufzeichnung nennt danach %1; die Regeln kommen auf %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the record&apos;s figures after it are not what the rules come to (check %1, the rules&apos; %2).</source>
        <translation>die Zahlen der Aufzeichnung danach sind nicht die der Regeln (Prüfwert %1, der der Regeln %2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it comes after the game ended on day %1.</source>
        <translation>er kommt nach dem Ende des Spiels an Tag %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the rules do not take it (day %1, cash %2).</source>
        <translation>die Regeln nehmen ihn nicht an (Tag %1, Geld %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The record stops on day %1 while the game goes on.</source>
        <translation>Die Aufzeichnung hört an Tag %1 auf, während das Spiel weitergeht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The record says the game ended after %1 days with a score of %2; the rules come to %3 days and %4.</source>
        <translation>Laut Aufzeichnung endete das Spiel nach %1 Tagen mit %2 Punkten; die Regeln kommen auf %3 Tage und %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verified: challenge %1, played by %2: a score of %3 after %4 days.</source>
        <translation>Bestätigt: Herausforderung %1, gespielt von %2: %3 Punkte nach %4 Tagen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record %1 %2.</source>
        <extracomment>%1 is the file, %2 what is wrong with it (&quot;cannot be read (No such file or directory)&quot;).</extracomment>
        <translation>Die Aufzeichnung %1 %2.</translation>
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
        <translation>Das Terminal muss mindestens %1 mal %2 groß sein.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>b Buy  s Sell  t Steal  d Drive  l Borrow  p Pay  w Weapons  o Doctor  u Undo
n New  j Journal  r Prices  h Scores  Tab Market/Truck  ? Help  q Quit</source>
        <extracomment>The screen mode&apos;s keys at rest, one letter for each command. Two lines of at most 80 characters, split at the line break.</extracomment>
        <translation>b Kaufen  s Verkaufen  t Stehlen  d Fahren  l Leihen  p Zahlen  w Waffen  o Arzt  u Zurück
n Neu  j Tagebuch  r Preise  h Punkte  Tab Markt/Laster  ? Hilfe  q Ende</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>y Yes  n No</source>
        <translation>y Ja  n Nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r Run  s Stand still  f Fight  1-4 Fight with that weapon</source>
        <translation>r Rennen  s Stehen bleiben  f Kämpfen  1-4 Mit dieser Waffe kämpfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p Pay  l Borrow  Esc Leave the bank</source>
        <translation>p Zahlen  l Leihen  Esc Bank verlassen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Market</source>
        <extracomment>The screen mode&apos;s list headings.</extracomment>
        <translation>Markt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truck</source>
        <translation>Laster</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Up/Down PgUp/PgDn Scroll  Esc Back</source>
        <extracomment>The keys of a list on the whole screen.</extracomment>
        <translation>Auf/Ab Bild auf/ab Blättern  Esc Zurück</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+15"/>
        <source>How many %1?</source>
        <extracomment>How many to buy or steal: %1 is the food.</extracomment>
        <translation>Wie viel %1?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to: c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Esc: stay)</source>
        <extracomment>Where to drive: the first letter of each supermarket.</extracomment>
        <translation>Fahren nach: c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Esc: bleiben)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+68"/>
        <source>Borrow how much?</source>
        <translation>Wie viel leihen?</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+61"/>
        <source>Pay how much?</source>
        <translation>Wie viel zahlen?</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Buy which weapon? 1-4 (Esc: none)</source>
        <extracomment>Which weapon to buy, by its number.</extracomment>
        <translation>Welche Waffe kaufen? 1-4 (Esc: keine)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Journal</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+46"/>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+59"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Up and Down choose a food; Tab moves between the market and the truck.</source>
        <extracomment>The screen mode&apos;s help.</extracomment>
        <translation>Auf und Ab wählen eine Ware; Tab wechselt zwischen Markt und Laster.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter buys the chosen food in the market, or sells the chosen food in the truck.</source>
        <translation>Enter kauft die gewählte Ware im Markt oder verkauft die gewählte Ware im Laster.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b buys, s sells, t steals the chosen food; d drives to a supermarket (its first letter).</source>
        <translation>b kauft, s verkauft, t stiehlt die gewählte Ware; d fährt zu einem Supermarkt (sein erster Buchstabe).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>l borrows, p pays the bank, w buys a weapon, o calls the doctor, u undoes, n begins a new game.</source>
        <translation>l leiht, p zahlt der Bank, w kauft eine Waffe, o ruft den Arzt, u macht rückgängig, n beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>j shows the journal, r the prices, h the high scores; Escape goes back; q quits, keeping the game.</source>
        <translation>j zeigt das Tagebuch, r die Preise, h die Bestenliste; Escape geht zurück; q beendet und behält das Spiel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a chase: r runs, s stands still, f fights with your best weapon, 1 to 4 with that one.</source>
        <translation>In einer Verfolgung: r rennt, s bleibt stehen, f kämpft mit der besten Waffe, 1 bis 4 mit dieser.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To a question: y or n. The bank: p pays, l borrows, Escape leaves.</source>
        <translation>Auf eine Frage: y oder n. Die Bank: p zahlt, l leiht, Escape geht.</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <location filename="../src/views/StatusPanel.cpp" line="+34"/>
        <source>Cash:</source>
        <extracomment>The status panel, in a large font: each caption has little room (about six letters).</extracomment>
        <translation>Geld:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Debit:</source>
        <extracomment>What the player owes the bank (the game calls the debt its &quot;debit&quot;); little room.</extracomment>
        <translation>Soll:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items:</source>
        <translation>Waren:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health:</source>
        <extracomment>Little room: the health bar follows.</extracomment>
        <translation>Leben:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <extracomment>The status panel as a screen reader names it.</extracomment>
        <translation>Stand</translation>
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
        <translation>Tag: %1 von %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items: %1 of %2</source>
        <translation>Waren: %1 von %2</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <location filename="../src/views/StorePanel.cpp" line="+37"/>
        <source>Supermarkets</source>
        <extracomment>The panel of supermarket buttons, as a screen reader names it.</extracomment>
        <translation>Supermärkte</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>FINISH</source>
        <extracomment>On every supermarket button on the last days: pressing one ends the game.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End the game</source>
        <translation>Das Spiel beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to %1</source>
        <translation>Zu %1 fahren</translation>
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
        <translation>Du bist jetzt bei Coles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maxi</source>
        <translation>&amp;Maxi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Maxi</source>
        <translation>Du bist jetzt bei Maxi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Safeway</source>
        <translation>&amp;Safeway</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Safeway</source>
        <translation>Du bist jetzt bei Safeway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;IGA</source>
        <translation>&amp;IGA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in IGA</source>
        <translation>Du bist jetzt bei IGA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Franklins</source>
        <translation>&amp;Franklins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Franklins</source>
        <translation>Du bist jetzt bei Franklins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;BI-LO</source>
        <translation>&amp;BI-LO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in BILO</source>
        <translation>Du bist jetzt bei BILO</translation>
    </message>
</context>
<context>
    <name>TermCommands</name>
    <message>
        <location filename="../src/term/TermCommands.cpp" line="+434"/>
        <location line="+20"/>
        <source>Say which food: a number or a name from the market.</source>
        <extracomment>Buying, selling or stealing needs a food.</extracomment>
        <translation>Nenne die Ware: eine Nummer oder einen Namen aus dem Markt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Say where: Coles, Maxi, Safeway, IGA, Franklins or BI-LO.</source>
        <extracomment>Driving needs a supermarket.</extracomment>
        <translation>Nenne das Ziel: Coles, Maxi, Safeway, IGA, Franklins oder BI-LO.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the supermarket the player is in.</extracomment>
        <translation>Du bist schon in %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You have the %1 already.</source>
        <extracomment>%1 is a weapon.</extracomment>
        <translation>Du hast %1 schon.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is nothing to undo.</source>
        <extracomment>Undo found nothing to take back.</extracomment>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new game can begin from day %1.</source>
        <extracomment>%1 is the first day a new game may be begun.</extracomment>
        <translation>Ein neues Spiel kann ab Tag %1 beginnen.</translation>
    </message>
    <message>
        <location line="-489"/>
        <source>help</source>
        <comment>A command the player types: one lower-case word, to show the help</comment>
        <translation>hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>market</source>
        <comment>A command the player types: one word, to list the market</comment>
        <translation>markt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>truck</source>
        <comment>A command the player types: one word, to list the truck</comment>
        <translation>laster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prices</source>
        <comment>A command the player types: one word, to list the prices</comment>
        <translation>preise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>journal</source>
        <comment>A command the player types: one word, to read the journal</comment>
        <translation>tagebuch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scores</source>
        <comment>A command the player types: one word, to list the high scores</comment>
        <translation>punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status</source>
        <comment>A command the player types: one word, to hear cash, debt and health</comment>
        <translation>stand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy</source>
        <comment>A command the player types: one word, to buy food</comment>
        <translation>kaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sell</source>
        <comment>A command the player types: one word, to sell food</comment>
        <translation>verkaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>steal</source>
        <comment>A command the player types: one word, to steal food</comment>
        <translation>stehlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>drive</source>
        <comment>A command the player types: one word, to drive to a supermarket</comment>
        <translation>fahren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>borrow</source>
        <comment>A command the player types: one word, to borrow from the bank</comment>
        <translation>leihen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pay</source>
        <comment>A command the player types: one word, to pay the bank</comment>
        <translation>zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>store</source>
        <comment>A command the player types: one word, for the weapon store</comment>
        <translation>waffen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>doctor</source>
        <comment>A command the player types: one word, to call the doctor</comment>
        <translation>arzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <comment>A command the player types: one word, to undo</comment>
        <translation>zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new</source>
        <comment>A command the player types: one word, to begin a new game</comment>
        <translation>neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quit</source>
        <comment>A command the player types: one word, to quit (the game is kept)</comment>
        <translation>ende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>run</source>
        <comment>A command the player types in a chase: one word, to run</comment>
        <translation>rennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stay</source>
        <comment>A command the player types in a chase: one word, to stand still</comment>
        <translation>stehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fight</source>
        <comment>A command the player types in a chase: one word, to fight</comment>
        <translation>kämpfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave</source>
        <comment>A command the player types at the bank: one word, to leave it</comment>
        <translation>gehen</translation>
    </message>
    <message>
        <location line="+322"/>
        <source>&quot;%1&quot; is not understood here. Type %2 for the commands.</source>
        <extracomment>The player typed a command with something it cannot take: %1 is what was typed. %2 is the word for the help.</extracomment>
        <translation>„%1“ wird hier nicht verstanden. Tippe %2 für die Befehle.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Say which food and how many: %1 FOOD QUANTITY.</source>
        <extracomment>How to steal: the command, the food and how many.</extracomment>
        <translation>Nenne Ware und Menge: %1 WARE MENGE.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Say how much: %1 AMOUNT.</source>
        <extracomment>How to borrow: the command&apos;s word and the amount.</extracomment>
        <translation>Nenne den Betrag: %1 BETRAG.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The bank wants %1; you have %2. Pay how much? (%3 AMOUNT, %4)</source>
        <extracomment>The bank holds the player until the debt is paid: %1 the debt, %2 the cash, %3 and %4 the words to pay and to leave.</extracomment>
        <translation>Die Bank will %1; du hast %2. Wie viel zahlen? (%3 BETRAG, %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Run, or stand still? (%1)</source>
        <extracomment>A chase&apos;s question, with the letters to type in brackets.</extracomment>
        <translation>Rennen oder stehen bleiben? (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run? (%1)</source>
        <translation>Rennen? (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run, stand still, or fight with: %1? (%2)</source>
        <extracomment>A chase&apos;s question: %1 the weapons owned, %2 the letters to type.</extracomment>
        <translation>Rennen, stehen bleiben oder kämpfen mit: %1? (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run, or fight with: %1? (%2)</source>
        <translation>Rennen oder kämpfen mit: %1? (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day %1 of %2. %3. Cash %4.</source>
        <extracomment>The line after each trip: %1 the day, %2 the last day, %3 the supermarket, %4 the cash.</extracomment>
        <translation>Tag %1 von %2. %3. Geld %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Debt %1. Health %2. Truck %3 of %4.</source>
        <extracomment>%1 the debt, %2 the health, %3 and %4 the truck&apos;s places taken and all its places.</extracomment>
        <translation>Soll %1. Gesundheit %2. Laster %3 von %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The market in %1 on day %2:</source>
        <extracomment>The heading of the market&apos;s list: %1 the supermarket, %2 the day.</extracomment>
        <translation>Der Markt in %1 an Tag %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3, up to %4</source>
        <extracomment>A row of the market: %1 its number, %2 the food, %3 the price, %4 the most the player can buy.</extracomment>
        <translation>%1. %2: %3, bis zu %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The truck holds %1 of %2:</source>
        <extracomment>The heading of the truck&apos;s list: the places taken and all its places.</extracomment>
        <translation>Der Laster fasst %1 von %2:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3, paid %4 each, now %5</source>
        <extracomment>A row of the truck: %1 the food&apos;s number, %2 the food, %3 how many, %4 the average paid, %5 today&apos;s price.</extracomment>
        <translation>%1. %2: %3, bezahlt %4 je Stück, jetzt %5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Prices, today first, then the days before:</source>
        <extracomment>The heading of the prices: today&apos;s first, then the days before.</extracomment>
        <translation>Preise, heute zuerst, dann die Tage davor:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>High scores:</source>
        <extracomment>The heading of the high scores.</extracomment>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Place %1 is free.</source>
        <extracomment>The last place of the high scores holds no score yet: %1 its number.</extracomment>
        <translation>Platz %1 ist frei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Places %1 to %2 are free.</source>
        <extracomment>The last places of the high scores hold no score yet: %1 the first of them, %2 the last.</extracomment>
        <translation>Die Plätze %1 bis %2 sind frei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The weapon store (%1 NUMBER buys one):</source>
        <extracomment>The heading of the weapon store&apos;s list: %1 the store&apos;s word.</extracomment>
        <translation>Der Waffenladen (%1 NUMMER kauft eine):</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The game is over: type %1 for a new game, or %2.</source>
        <extracomment>The game has ended; only a new game (or quitting) is left: %1 and %2 the words for them.</extracomment>
        <translation>Das Spiel ist aus: Tippe %1 für ein neues Spiel oder %2.</translation>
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
        <translation>%1 WARE [MENGE] (%2): kaufen; ohne Menge so viel wie möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 FOOD [QUANTITY] (%2): sell; all you have without a quantity</source>
        <translation>%1 WARE [MENGE] (%2): verkaufen; ohne Menge alles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 FOOD QUANTITY (%2)</source>
        <translation>%1 WARE MENGE (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 SUPERMARKET (%2): Coles, Maxi, Safeway, IGA, Franklins, BI-LO</source>
        <translation>%1 SUPERMARKT (%2): Coles, Maxi, Safeway, IGA, Franklins, BI-LO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 AMOUNT (%2), %3 [AMOUNT] (%4), %5 [WEAPON] (%6), %7 [POINTS] (%8)</source>
        <extracomment>The terminal&apos;s help: the bank, the weapon store and the doctor, each word with its short form.</extracomment>
        <translation>%1 BETRAG (%2), %3 [BETRAG] (%4), %5 [WAFFE] (%6), %7 [PUNKTE] (%8)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Type %1 or %2.</source>
        <extracomment>What can be typed when nothing is asked: %1 the commands&apos; words with commas between, %2 the word to quit.</extracomment>
        <translation>Tippe %1 oder %2.</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>%1 (yours)</source>
        <extracomment>A weapon the player has, in the store&apos;s list.</extracomment>
        <translation>%1 (deine)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A food is its number in the market or the start of its name.</source>
        <translation>Eine Ware ist ihre Nummer im Markt oder der Anfang ihres Namens.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a chase: r to run, s to stand still, f to fight. To a question: y or n.</source>
        <translation>In einer Verfolgung: r rennen, s stehen bleiben, f kämpfen. Auf eine Frage: j oder n.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The game&apos;s record could not be kept: %1</source>
        <extracomment>The record of a challenge&apos;s game could not be written: %1 says why.</extracomment>
        <translation>Die Aufzeichnung des Spiels konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game&apos;s record: %1</source>
        <extracomment>Where the record of a challenge&apos;s game was written: %1 is the file.</extracomment>
        <translation>Die Aufzeichnung des Spiels: %1</translation>
    </message>
</context>
<context>
    <name>TermMain</name>
    <message>
        <location filename="../src/term/main.cpp" line="+63"/>
        <source>Marlowick in a terminal.</source>
        <extracomment>The terminal program&apos;s description in its --help.</extracomment>
        <translation>Marlowick im Terminal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line for each change, no cursor movement: for screen readers and scripts.</source>
        <translation>Eine Zeile für jede Änderung, keine Cursorbewegung: für Bildschirmleser und Skripte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play the game&apos;s sounds (off by default).</source>
        <translation>Die Töne des Spiels abspielen (sonst aus).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play the challenge of this code (today: the day&apos;s).</source>
        <translation>Die Herausforderung dieses Codes spielen (today: die des Tages).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check a challenge&apos;s record and say what it comes to.</source>
        <translation>Die Aufzeichnung einer Herausforderung prüfen und sagen, worauf sie kommt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>TermStart</name>
    <message>
        <location filename="../src/term/TermStart.cpp" line="+42"/>
        <source>The challenge can begin once the game waits for nothing.</source>
        <extracomment>The game continued waits for an answer, so the challenge asked for on the command line cannot begin.</extracomment>
        <translation>Die Herausforderung kann beginnen, sobald das Spiel auf nichts mehr wartet.</translation>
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
        <translation>Marlowick läuft schon: Es spielt immer nur eine Kopie.</translation>
    </message>
</context>
<context>
    <name>TradeFigures</name>
    <message>
        <location filename="../src/trade/TradeFigures.cpp" line="+26"/>
        <source>%1 of %2: %3 each</source>
        <extracomment>%1 is the caption (&quot;Price&quot;, &quot;Worth&quot;), %2 the food, %3 the price of one unit.</extracomment>
        <translation>%1 für %2: %3 je Stück</translation>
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
        <translation>eine ganze Zahl eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/term/TermCommands.cpp" line="+2"/>
        <source>at least 1</source>
        <translation>mindestens 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermCommands.cpp" line="+3"/>
        <source>only 1 fits in the truck</source>
        <translation>nur 1 passt in den LKW</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location filename="../src/term/TermCommands.cpp" line="+1"/>
        <location line="+234"/>
        <source>only %n fit in the truck</source>
        <translation>
            <numerusform>nur %n passt in den LKW</numerusform>
            <numerusform>nur %n passen in den LKW</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/term/TermCommands.cpp" line="-232"/>
        <source>you have only %1</source>
        <extracomment>%1 is the number of units of the food in the truck.</extracomment>
        <translation>du hast nur %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermCommands.cpp" line="+2"/>
        <source>%1, more than your %2</source>
        <extracomment>%1 is the total, %2 the cash.</extracomment>
        <translation>%1, mehr als deine %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profit: %1</source>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loss: %1 on the %2 paid each</source>
        <extracomment>%1 is the loss, %2 the average price paid for one unit.</extracomment>
        <translation>Verlust: %1 gegenüber %2 je Stück bezahlt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profit: %1 on the %2 paid each</source>
        <extracomment>%1 is the profit, %2 the average price paid for one unit.</extracomment>
        <translation>Gewinn: %1 gegenüber %2 je Stück bezahlt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If caught: arrest, the third time</source>
        <translation>Wenn du erwischt wirst: Verhaftung, beim dritten Mal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If caught: a fine of %1</source>
        <translation>Wenn du erwischt wirst: %1 Strafe</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <location filename="../src/views/TrendIcons.cpp" line="+121"/>
        <source>above the usual price</source>
        <translation>über dem üblichen Preis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>below the usual price</source>
        <translation>unter dem üblichen Preis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at the usual price</source>
        <translation>zum üblichen Preis</translation>
    </message>
</context>
<context>
    <name>TruckList</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+36"/>
        <source>Food</source>
        <extracomment>Column headers of the truck list; Qty is the quantity held.</extracomment>
        <translation>Ware</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qty</source>
        <translation>Anz.</translation>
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
        <translation>Maschinengewehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rocket launcher</source>
        <translation>Raketenwerfer</translation>
    </message>
</context>
<context>
    <name>frmBuy</name>
    <message>
        <location filename="../src/trade/frmBuy.cpp" line="+12"/>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter how many would you like to purchase</source>
        <translation>Wie viele möchtest du kaufen?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>frmChallenge</name>
    <message>
        <location filename="../src/challenge/frmChallenge.cpp" line="+18"/>
        <source>New Challenge</source>
        <translation>Neue Herausforderung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Everyone who plays the same code meets the same market: the same prices and the same luck on the same day at the same supermarket. Share the code, then compare scores.</source>
        <translation>Wer denselben Code spielt, trifft auf denselben Markt: dieselben Preise und dasselbe Glück am selben Tag im selben Supermarkt. Teile den Code und vergleicht dann eure Punkte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;ode:</source>
        <translation>C&amp;ode:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge code</source>
        <translation>Herausforderungscode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Today&apos;s Challenge</source>
        <translation>&amp;Heutige Herausforderung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Random Code</source>
        <translation>&amp;Zufälliger Code</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmChallengeResult</name>
    <message>
        <location filename="../src/challenge/frmChallengeResult.cpp" line="+58"/>
        <source>Challenge %1</source>
        <translation>Herausforderung %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your score: %1</source>
        <translation>Deine Punkte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game ended on day %1, before the last day: no score.</source>
        <translation>Das Spiel endete an Tag %1, vor dem letzten Tag: keine Punkte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Result to share:</source>
        <translation>&amp;Ergebnis zum Teilen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Best on this code on this computer:</source>
        <translation>&amp;Beste Ergebnisse dieses Codes auf diesem Computer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best on this code</source>
        <translation>Beste Ergebnisse dieses Codes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The record of this game could not be saved: %1</source>
        <translation>Die Aufzeichnung dieses Spiels konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The record that proves this score is saved as %1</source>
        <translation>Die Aufzeichnung, die diese Punkte beweist, ist gespeichert als %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A score board&apos;s address can be set in Options &gt; Score Board, to send this result there.</source>
        <translation>Unter Optionen &gt; Online-Bestenliste lässt sich die Adresse einer Bestenliste eintragen, um dieses Ergebnis dorthin zu senden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Send my result</source>
        <translation>Ergebnis &amp;senden</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <location filename="../src/views/frmChart.cpp" line="+28"/>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dashed: the usual price, %1. Band: most days, %2 to %3. A ring marks a jump (up to %4) or a special (down to %5).</source>
        <extracomment>How to read the chart: %1 is the usual price, %2 to %3 the prices of most days, %4 a jump&apos;s top, %5 a special&apos;s bottom.</extracomment>
        <translation>Gestrichelt: üblicher Preis, %1. Band: meiste Tage, %2 bis %3. Ring: ein Preissprung (bis %4) oder Sonderangebot (bis %5).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>, days 1 to %1: lowest %2 on day %3, highest %4 on day %5, last %6. </source>
        <extracomment>Follows a food&apos;s name, for screen readers: %1 is the last day, %2 and %4 the lowest and highest prices, %3 and %5 their days, %6 the last price.</extracomment>
        <translation>, Tage 1 bis %1: am niedrigsten %2 an Tag %3, am höchsten %4 an Tag %5, zuletzt %6. </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Price Chart</source>
        <translation>Preisdiagramm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Food:</source>
        <translation>&amp;Ware:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prices by day</source>
        <translation>Preise nach Tagen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmDoctor</name>
    <message>
        <location filename="../src/encounters/frmDoctor.cpp" line="+19"/>
        <location line="+5"/>
        <source>Doctor</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many doctor points do you wish to buy?</source>
        <translation>Wie viele Arztpunkte möchtest du kaufen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doctor points</source>
        <extracomment>The bar that sets the doctor points to buy, as a screen reader names it.</extracomment>
        <translation>Arztpunkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>For each percentage of health you want to restore it will cost %3 money units. Your health is on %1% You would need %n doctor points costing %2 to restore your health. If each doctor point represents one percentage of your health you want to restore enter how many doctor points you want to buy</source>
        <extracomment>%1 is the health (a percentage), %n the doctor points needed for full health, %2 their cost, %3 the price of one point.</extracomment>
        <translation>
            <numerusform>Jedes Prozent Gesundheit, das du zurückhaben willst, kostet %3 Geldeinheiten. Deine Gesundheit liegt bei %1%. Für volle Gesundheit bräuchtest du %n Arztpunkt für %2. Ein Arztpunkt ist ein Prozent Gesundheit: Gib ein, wie viele Arztpunkte du kaufen willst</numerusform>
            <numerusform>Jedes Prozent Gesundheit, das du zurückhaben willst, kostet %3 Geldeinheiten. Deine Gesundheit liegt bei %1%. Für volle Gesundheit bräuchtest du %n Arztpunkte für %2. Ein Arztpunkt ist ein Prozent Gesundheit: Gib ein, wie viele Arztpunkte du kaufen willst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFinances</name>
    <message>
        <location filename="../src/trade/frmFinances.cpp" line="+26"/>
        <source>Your Finances</source>
        <translation>Deine Finanzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debit</source>
        <extracomment>What the player owes the bank (the game calls the debt its &quot;debit&quot;).</extracomment>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>&amp;Loan</source>
        <translation>&amp;Kredit</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pay</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interest: %1 % per trip</source>
        <translation>Zinsen: %1 % pro Fahrt</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>After the next trip: %1</source>
        <translation>Nach der Fahrt: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank Loan</source>
        <translation>Bankkredit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How much money would you like to borrow?</source>
        <translation>Wie viel Geld möchtest du dir leihen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How much of the loan would you like to pay off?</source>
        <translation>Wie viel vom Kredit möchtest du zurückzahlen?</translation>
    </message>
</context>
<context>
    <name>frmHistory</name>
    <message>
        <location filename="../src/views/frmHistory.cpp" line="+17"/>
        <source>Price History</source>
        <translation>Preisverlauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Item</source>
        <translation>Ware</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Day</source>
        <extracomment>The price history&apos;s list of days, as a screen reader names it.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The day whose prices the list shows</source>
        <translation>Der Tag, dessen Preise die Liste zeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Each food&apos;s price on the chosen day</source>
        <translation>Der Preis jedes Lebensmittels am gewählten Tag</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected food&apos;s prices as a chart</source>
        <translation>Die Preise der gewählten Ware als Diagramm</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
</context>
<context>
    <name>frmHowToPlay</name>
    <message>
        <location filename="../src/views/frmHowToPlay.cpp" line="+48"/>
        <source>How to Play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The aim</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You drive a food truck between six supermarkets for %1 days. You start with %2 in cash and a debt of %3 to the bank.</source>
        <extracomment>%1 the days a game lasts, %2 the cash and %3 the debt a game starts with.</extracomment>
        <translation>Du fährst %1 Tage lang einen Lebensmittellaster zwischen sechs Supermärkten hin und her. Du beginnst mit %2 Geld und %3 Schulden bei der Bank.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When the trip of day %1 is done, your score is the cash you have. The debt is not taken from the score, but it grows with every trip and the bank can end your game: pay it back in time.</source>
        <extracomment>%1 the last day.</extracomment>
        <translation>Nach der Fahrt an Tag %1 ist dein Geld deine Punktzahl. Die Schulden werden davon nicht abgezogen, aber sie wachsen mit jeder Fahrt, und die Bank kann dein Spiel beenden: Zahle sie rechtzeitig zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On day %1 the supermarkets&apos; buttons read FINISH. Sell all your food before the last trip: the game does not end while food is left on the truck.</source>
        <extracomment>%1 the day before the last.</extracomment>
        <translation>An Tag %1 steht auf den Knöpfen der Supermärkte ENDE. Verkaufe vor der letzten Fahrt alle Waren: Solange noch etwas auf dem Laster ist, endet das Spiel nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The market</source>
        <translation>Der Markt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each of the six supermarkets sells the same %1 foods, and every day brings new prices. Buy where a food is cheap and sell it where it is dear.</source>
        <extracomment>%1 the number of foods.</extracomment>
        <translation>Alle sechs Supermärkte verkaufen dieselben %1 Lebensmittel, und jeder Tag bringt neue Preise. Kaufe, wo etwas billig ist, und verkaufe es, wo es teuer ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a food in the supermarket&apos;s list and press Buy, or one of your items and press Sell. An arrow beside a price shows whether it is above or below the usual price.</source>
        <translation>Wähle eine Ware in der Liste des Supermarkts und drücke Kaufen, oder eine deiner Waren und drücke Verkaufen. Ein Pfeil neben dem Preis zeigt, ob er über oder unter dem üblichen Preis liegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now and then the news tells of a price that jumped or fell %1 times over: buy after a fall, sell into a jump. The price history, the price chart and the journal help you remember.</source>
        <extracomment>%1 how many times a price jumps or falls with the news.</extracomment>
        <translation>Ab und zu melden die Nachrichten einen Preis, der um das %1-Fache gestiegen oder gefallen ist: Kaufe nach einem Sturz, verkaufe bei einem Sprung. Preisverlauf, Preisdiagramm und Tagebuch helfen dir beim Erinnern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your truck</source>
        <translation>Dein Laster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your truck holds %1 items; Items in the panel shows how many you carry.</source>
        <extracomment>%1 the items the first truck holds.</extracomment>
        <translation>Dein Laster fasst %1 Waren; „Waren“ in der Anzeige zeigt, wie viele du geladen hast.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the way you may be offered a bigger truck: one for %1 items at %2 once you have more cash than that, later one for %3 items at %4.</source>
        <extracomment>%1 and %3 the items the bigger trucks hold, %2 and %4 their prices.</extracomment>
        <translation>Unterwegs wird dir vielleicht ein größerer Laster angeboten: einer für %1 Waren zu %2, sobald du mehr Geld als das hast, später einer für %3 Waren zu %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From day %1 you may steal food instead of buying it. One try in %2 works; a thief who is caught pays %3 % of the cash, and the third time you are caught you are arrested and the game is over.</source>
        <extracomment>%1 the first day of stealing, %2 the chance (1 in %2), %3 the fine in per cent.</extracomment>
        <translation>Ab Tag %1 kannst du Waren stehlen statt kaufen. Einer von %2 Versuchen gelingt; wer erwischt wird, zahlt %3 % seines Geldes, und beim dritten Mal wirst du verhaftet und das Spiel ist aus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The bank</source>
        <translation>Die Bank</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You start owing the bank %1, and the debt grows by %2 % with every trip.</source>
        <extracomment>%1 the debt a game starts with, %2 the interest in per cent.</extracomment>
        <translation>Zu Beginn schuldest du der Bank %1, und die Schulden wachsen mit jeder Fahrt um %2 %.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press Finances to borrow more, up to a debt of %1, or to pay back what you owe.</source>
        <extracomment>%1 the most the player may owe after a loan.</extracomment>
        <translation>Unter Finanzen leihst du dir mehr, bis zu Schulden von %1, oder zahlst zurück, was du schuldest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Over %1 the bank warns you. Over %2 it wants its money at once: if your cash cannot pay it, you are bankrupt and the game is over.</source>
        <extracomment>%1 the debt the bank warns about, %2 the debt it calls in.</extracomment>
        <translation>Über %1 warnt dich die Bank. Über %2 will sie ihr Geld sofort: Reicht dein Geld nicht, bist du pleite und das Spiel ist aus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dangers</source>
        <translation>Gefahren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some days bring trouble. Muggers take a third of your cash. Once you have sold food, a supermarket&apos;s manager may come after you; once you have stolen or fought, the police may.</source>
        <translation>Manche Tage bringen Ärger. Räuber nehmen dir ein Drittel deines Geldes ab. Hast du etwas verkauft, kann dich ein Filialleiter verfolgen; hast du gestohlen oder gekämpft, auch die Polizei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a chase you can run, stand still (the manager lets a truck without food go) or fight with a weapon you own. Shooting down the last cop pays a reward.</source>
        <translation>In einer Verfolgung kannst du weglaufen, stehen bleiben (der Filialleiter lässt einen Laster ohne Waren gehen) oder mit einer deiner Waffen kämpfen. Wer den letzten Polizisten erledigt, bekommt eine Belohnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every hit costs health, and at none the game is over. The Doctor gives health back at %1 a point.</source>
        <extracomment>%1 the price of one point of health.</extracomment>
        <translation>Jeder Treffer kostet Leben, und ohne Leben ist das Spiel aus. Der Arzt gibt dir Leben zurück, für %1 pro Punkt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The weapon store</source>
        <translation>Der Waffenladen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2</source>
        <extracomment>A weapon on offer: %1 its name, %2 its price.</extracomment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Store sells weapons for the chases: %1.</source>
        <extracomment>%1 the weapons on offer, each with its price.</extracomment>
        <translation>Unter Waffen kaufst du Waffen für die Verfolgungen: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A dearer weapon hits more often, and the two biggest can take down several cops with one shot. A weapon is bought once and kept for the rest of the game.</source>
        <translation>Eine teurere Waffe trifft öfter, und die beiden größten können mehrere Polizisten mit einem Schuss erledigen. Eine Waffe kaufst du einmal und behältst sie bis zum Ende des Spiels.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tab moves between the controls, Enter presses the button that has the focus and Escape closes a window. Alt and a supermarket&apos;s underlined letter drives there.</source>
        <translation>Tab springt zwischen den Bedienelementen, Eingabe drückt den Knopf mit dem Fokus und Esc schließt ein Fenster. Alt und der unterstrichene Buchstabe eines Supermarkts fährt dorthin.</translation>
    </message>
</context>
<context>
    <name>frmJournal</name>
    <message>
        <location filename="../src/views/frmJournal.cpp" line="+48"/>
        <source>Journal</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What happened, day by day</source>
        <translation>Was geschah, Tag für Tag</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/app/frmMain.cpp" line="+95"/>
        <source>You are now in </source>
        <extracomment>The place label before the first trip; a supermarket&apos;s name follows on arrival.</extracomment>
        <translation>Du bist jetzt bei </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Supermarket Items:</source>
        <translation>Im Supermarkt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Items</source>
        <translation>Deine Waren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Buy &gt;&gt;</source>
        <translation>Kaufen &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steal &gt;&gt;</source>
        <translation>Stehlen &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Sell</source>
        <translation>&lt;&lt; Verkaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finances</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculator</source>
        <extracomment>Starts the desktop&apos;s calculator. The main window&apos;s commands are narrow buttons and have no Alt keys.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doctor</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store</source>
        <extracomment>Opens the weapon store.</extracomment>
        <translation>Waffen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prices History</source>
        <extracomment>The tooltip of the History button.</extracomment>
        <translation>Preisverlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buy the selected food</source>
        <translation>Die gewählte Ware kaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steal the selected food</source>
        <translation>Die gewählte Ware stehlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sell the selected food</source>
        <translation>Die gewählte Ware verkaufen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finances</source>
        <translation>&amp;Finanzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History</source>
        <translation>&amp;Preisverlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Price &amp;Chart</source>
        <translation>Preis&amp;diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal</source>
        <translation>&amp;Tagebuch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Options</source>
        <extracomment>A submenu: the truck&apos;s sound and the other sounds, each on or off.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enable Sounds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Truck sound</source>
        <translation>&amp;LKW-Geräusch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Other sounds</source>
        <translation>&amp;Andere Geräusche</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Marlowick</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Purchase</source>
        <translation>&amp;Rückgängig: Kauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Sale</source>
        <translation>&amp;Rückgängig: Verkauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Loan</source>
        <translation>&amp;Rückgängig: Kredit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Payment</source>
        <translation>&amp;Rückgängig: Zahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Weapon Purchase</source>
        <translation>&amp;Rückgängig: Waffenkauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Doctor&apos;s Visit</source>
        <translation>&amp;Rückgängig: Arztbesuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo New Game</source>
        <translation>&amp;Rückgängig: Neues Spiel</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>I didn&apos;t bother adding help since this game shouldn&apos;t be hard to understand. If there is a bug or you cant understand how to use a feature on this game email marlowick-help@users.example.org</source>
        <translation>Eine Hilfe habe ich mir gespart, weil dieses Spiel nicht schwer zu verstehen sein sollte. Wenn du einen Fehler findest oder nicht verstehst, wie etwas in diesem Spiel funktioniert, schreib an marlowick-help@users.example.org</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How to &amp;Play</source>
        <extracomment>Opens the rules of the game, a topic at a time.</extracomment>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game &amp;Summary</source>
        <extracomment>How the game that ended went; there from its end until the next game&apos;s first move.</extracomment>
        <translation>&amp;Spielbilanz</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>&amp;High Contrast</source>
        <extracomment>Shows the windows in colours that stand out more from each other (on or off).</extracomment>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>frmManager</name>
    <message>
        <location filename="../src/encounters/frmManager.cpp" line="+11"/>
        <source>The Manager</source>
        <translation>Der Filialleiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The manager is chasing you from the supermarket. It is illegal to trade food items to food departments without a license of some kind</source>
        <translation>Der Filialleiter jagt dich aus dem Supermarkt. Ohne irgendeine Lizenz ist es verboten, Lebensmittel an Lebensmittelabteilungen zu verkaufen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run</source>
        <translation>&amp;Weglaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stay</source>
        <translation>&amp;Bleiben</translation>
    </message>
</context>
<context>
    <name>frmName</name>
    <message>
        <location filename="../src/scores/frmName.cpp" line="+23"/>
        <source>Enter your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/term/TermStart.cpp" line="-50"/>
        <source>Please enter your name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location filename="../src/term/TermStart.cpp" line="+11"/>
        <source>Names can only be up to %n characters long.</source>
        <translation>
            <numerusform>Namen dürfen höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Namen dürfen höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/term/TermStart.cpp" line="+1"/>
        <source>Name</source>
        <extracomment>The title of the message about a name that is too long.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermStart.cpp" line="+4"/>
        <source>Invalid name.</source>
        <translation>Ungültiger Name.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/term/TermStart.cpp" line="+1"/>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
</context>
<context>
    <name>frmPolice</name>
    <message>
        <location filename="../src/encounters/frmPolice.cpp" line="+14"/>
        <source>Police chase</source>
        <translation>Polizeijagd</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Run</source>
        <translation>&amp;Weglaufen</translation>
    </message>
</context>
<context>
    <name>frmScoreBoard</name>
    <message>
        <location filename="../src/challenge/frmScoreBoard.cpp" line="+19"/>
        <source>Score Board</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A score board plays each challenge&apos;s record it is sent through the rules and ranks the results on the same code. Leave the address empty to send nothing.</source>
        <translation>Eine Bestenliste spielt jede Aufzeichnung einer Herausforderung, die sie erhält, nach den Regeln durch und ordnet die Ergebnisse desselben Codes. Ohne Adresse wird nichts gesendet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board &amp;address:</source>
        <translation>&amp;Adresse der Bestenliste:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score board address</source>
        <translation>Adresse der Bestenliste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>An address starts with http:// or https:// and names a host.</source>
        <translation>Eine Adresse beginnt mit http:// oder https:// und nennt einen Rechner.</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <location filename="../src/scores/frmScores.cpp" line="+71"/>
        <location line="+13"/>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmSell</name>
    <message>
        <location filename="../src/trade/frmSell.cpp" line="+12"/>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter how many would you like to sell</source>
        <translation>Wie viele möchtest du verkaufen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sell</source>
        <translation>&amp;Verkaufen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>frmSendResult</name>
    <message>
        <location filename="../src/challenge/frmSendResult.cpp" line="+23"/>
        <source>Send My Result</source>
        <translation>Ergebnis senden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record of this game goes to the score board, which plays it through the rules before the result stands there.</source>
        <translation>Die Aufzeichnung dieser Partie geht an die Bestenliste, die sie nach den Regeln durchspielt, bevor das Ergebnis dort steht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sent &amp;to:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decisions:</source>
        <translation>Entscheidungen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record&apos;s size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <location filename="../src/views/frmSplash.cpp" line="+24"/>
        <source>Version %1.%2</source>
        <extracomment>%1 is the major version, %2 the minor one.</extracomment>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>F O O D   T R A D I N G   G A M E</source>
        <extracomment>The About panel&apos;s tagline, letters spaced out; keep about this length.</extracomment>
        <translation>H A N D E L S S P I E L</translation>
    </message>
</context>
<context>
    <name>frmSteal</name>
    <message>
        <location filename="../src/trade/frmSteal.cpp" line="+13"/>
        <source>Steal</source>
        <translation>Stehlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stealing items is a risk. If you steel an item you may  get caught and you will have to pay large fines. How many items do you want to steal?</source>
        <translation>Stehlen ist riskant. Wenn du etwas stiehlst, kannst du erwischt werden und musst hohe Strafen zahlen. Wie viel willst du stehlen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Steal</source>
        <translation>&amp;Stehlen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Worth</source>
        <extracomment>Captions of the figures: what one unit is worth, and the units asked for in all.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In all</source>
        <translation>Insgesamt</translation>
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
        <translation>Waffen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Items</source>
        <translation>Deine Waffen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;BUY</source>
        <extracomment>The weapon store&apos;s buttons are in capitals.</extracomment>
        <translation>&amp;KAUFEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to shopping basket</source>
        <translation>In den Einkaufskorb legen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;EXIT</source>
        <translation>&amp;VERLASSEN</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <location filename="../src/views/frmSummary.cpp" line="+30"/>
        <source>Game Summary</source>
        <translation>Spielbilanz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cash:</source>
        <extracomment>The player&apos;s cash, as the status panel calls it.</extracomment>
        <translation>Geld:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debit:</source>
        <extracomment>The player&apos;s debt, as the status panel calls it.</extracomment>
        <translation>Soll:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash less debit:</source>
        <translation>Geld minus Soll:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days played:</source>
        <translation>Gespielte Tage:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best sale:</source>
        <extracomment>The sale that made the most; the next two lines name its food and figures.</extracomment>
        <translation>Bester Verkauf:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Worst sale:</source>
        <translation>Schlechtester Verkauf:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chases met:</source>
        <extracomment>How many chases (the police or a manager) the player met.</extracomment>
        <translation>Verfolgungen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chases won:</source>
        <extracomment>Chases ended by shooting the manager or the last cop.</extracomment>
        <translation>Davon gewonnen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chases escaped:</source>
        <extracomment>Chases ended by running away or being let off.</extracomment>
        <translation>Davon entkommen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best sale&apos;s prices</source>
        <translation>Preise des besten Verkaufs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best sale&apos;s gain</source>
        <translation>Gewinn des besten Verkaufs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst sale&apos;s prices</source>
        <translation>Preise des schlechtesten Verkaufs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst sale&apos;s gain</source>
        <translation>Gewinn des schlechtesten Verkaufs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Gekauft zu %1, verkauft zu %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Made %1</source>
        <extracomment>What a sale made over what its units had cost.</extracomment>
        <translation>Gewinn: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost %1</source>
        <extracomment>What a sale lost against what its units had cost.</extracomment>
        <translation>Verlust: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <extracomment>Instead of a sale: no food was sold (or only once, for the worst sale).</extracomment>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>frmWatch</name>
    <message>
        <location filename="../src/views/frmWatch.cpp" line="+39"/>
        <source>Watch a Game</source>
        <translation>Partie ansehen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The record holds no decisions to watch.</source>
        <translation>Die Aufzeichnung enthält keine Entscheidungen zum Ansehen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1, challenge %2</source>
        <extracomment>Who played the watched game, and on which challenge&apos;s market: &quot;Robyn, challenge 3HGU-RRFT&quot;.</extracomment>
        <translation>%1, Herausforderung %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Supermarket Items:</source>
        <translation>Im Supermarkt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their Items</source>
        <translation>Seine Waren</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+94"/>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>&amp;Step</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;lower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Faster</source>
        <translation>Sch&amp;neller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Price C&amp;hart</source>
        <translation>Preis&amp;diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal</source>
        <translation>&amp;Tagebuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One decision (Right arrow or N)</source>
        <translation>Eine Entscheidung (Pfeil nach rechts oder N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster (+)</source>
        <translation>Schneller (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower (-)</source>
        <translation>Langsamer (-)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Step %1 was refused by the rules.</source>
        <translation>Schritt %1 wurde von den Regeln abgelehnt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The game ended: a score of %1 after 1 day.</source>
        <translation>Das Spiel ist zu Ende: %1 Punkte nach 1 Tag.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game ended: a score of %1 after %2 days.</source>
        <translation>Das Spiel ist zu Ende: %1 Punkte nach %2 Tagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The record stops here, on day %1, before the game&apos;s end.</source>
        <translation>Die Aufzeichnung hört hier auf, an Tag %1, vor dem Ende des Spiels.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 step a second</source>
        <translation>1 Schritt pro Sekunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 steps a second</source>
        <translation>%1 Schritte pro Sekunde</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step 0 of %1: the game begins.</source>
        <extracomment>Before the first step of a watched game; %1 is how many steps the record holds.</extracomment>
        <translation>Schritt 0 von %1: Das Spiel beginnt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 of %2: %3</source>
        <extracomment>&quot;Step 12 of 340: buy 12 Apricots&quot;.</extracomment>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
</TS>
