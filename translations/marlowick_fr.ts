<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/controls/Accessibility.cpp" line="+80"/>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health: %1 %</source>
        <translation>Santé&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>BoardClient</name>
    <message>
        <location filename="../src/challenge/BoardClient.cpp" line="+133"/>
        <source>The board placed your result at rank %1 with a score of %2.</source>
        <translation>Le tableau place votre résultat au rang %1 avec un score de %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This result is already on the board, at rank %1 with a score of %2.</source>
        <translation>Ce résultat figure déjà au tableau, au rang %1 avec un score de %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The board refused the result: %1</source>
        <extracomment>%1 is the board&apos;s own sentence, in the board&apos;s language.</extracomment>
        <translation>Le tableau a refusé le résultat : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board&apos;s answer could not be read (HTTP %1 %2).</source>
        <extracomment>%1 and %2: the HTTP status, such as &quot;502 Bad Gateway&quot;.</extracomment>
        <translation>La réponse du tableau est illisible (HTTP %1 %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer from the board at %1: %2</source>
        <extracomment>%2 says what went wrong, such as &quot;Connection refused&quot;.</extracomment>
        <translation>Pas de réponse du tableau à %1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The board at %1 took too long to answer.</source>
        <translation>Le tableau à %1 a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its page: %1</source>
        <translation>Sa page : %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>this copy of the game has no network module</source>
        <translation>cette copie du jeu n&apos;a pas de module réseau</translation>
    </message>
</context>
<context>
    <name>ChallengeCode</name>
    <message>
        <location filename="../src/core/Challenge.cpp" line="+95"/>
        <source>A challenge code has eight characters, such as 7KQM-4XPD.</source>
        <translation>Un code de défi a huit caractères, par exemple 7KQM-4XPD.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A challenge code has no 0, O, 1 or I, and only letters and digits.</source>
        <translation>Un code de défi ne contient ni 0, ni O, ni 1, ni I, et seulement des lettres et des chiffres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This code is mistyped: one character is wrong, or two are swapped.</source>
        <translation>Ce code est mal saisi : un caractère est faux, ou deux sont inversés.</translation>
    </message>
</context>
<context>
    <name>ChallengeCommands</name>
    <message>
        <location filename="../src/challenge/ChallengeCommands.cpp" line="+36"/>
        <source>New &amp;Challenge...</source>
        <extracomment>Begins a game on a challenge&apos;s market, shared by everyone who plays its code.</extracomment>
        <translation>Nouveau &amp;défi...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Watch a Game...</source>
        <extracomment>Opens a challenge&apos;s record and plays it for the player to watch.</extracomment>
        <translation>&amp;Regarder une partie...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Score &amp;Board...</source>
        <extracomment>Sets the address of the score board a challenge&apos;s result can be sent to.</extracomment>
        <translation>&amp;Tableau des scores...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Watch a Game</source>
        <translation>Regarder une partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge records (*.marlowick-record);;All files (*)</source>
        <translation>Enregistrements de défis (*.marlowick-record);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>this computer keeps no games</source>
        <translation>cet ordinateur ne garde aucune partie</translation>
    </message>
</context>
<context>
    <name>ChallengeRecord</name>
    <message>
        <location filename="../src/core/Challenge.cpp" line="+48"/>
        <source>Marlowick challenge %1 · %2 · 1 day</source>
        <translation>Défi Marlowick %1 · %2 · 1 jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marlowick challenge %1 · %2 · %3 days</source>
        <translation>Défi Marlowick %1 · %2 · %3 jours</translation>
    </message>
</context>
<context>
    <name>Chase</name>
    <message>
        <location filename="../src/core/Chase.cpp" line="+88"/>
        <source>One cop took a shot and got you!</source>
        <translation>Un flic a tiré et t&apos;a touché&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One cop fired and just missed</source>
        <translation>Un flic a tiré et t&apos;a manqué de peu</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You lost them!</source>
        <translation>Tu les as semés&#xa0;!</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+145"/>
        <source>You missed!</source>
        <translation>Raté&#xa0;!</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>You killed one!</source>
        <translation>Tu en as descendu un&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You killed a few cops</source>
        <translation>Tu as descendu quelques flics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You killed a cop</source>
        <translation>Tu as descendu un flic</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>You killed the cop(s) and got %1 from them</source>
        <extracomment>%1 is the reward.</extracomment>
        <translation>Tu as descendu le ou les flics et tu leur as piqué %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You killed the cops and got %1 from them</source>
        <translation>Tu as descendu les flics et tu leur as piqué %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The chainsaw got you!</source>
        <translation>La tronçonneuse t&apos;a eu&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>He tried to get you with a chainsaw and missed</source>
        <translation>Il a voulu t&apos;avoir à la tronçonneuse, mais il t&apos;a raté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The can hit you!</source>
        <translation>La boîte de conserve t&apos;a touché&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>He threw a can and missed!</source>
        <translation>Il a lancé une boîte de conserve et t&apos;a raté&#xa0;!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>You lost him behind a parked car!</source>
        <translation>Tu l&apos;as semé derrière une voiture garée&#xa0;!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>He lets you off because he finds you have no food on you!</source>
        <translation>Il te laisse filer&#xa0;: tu n&apos;as pas de marchandise sur toi&#xa0;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You stand there but he is still attacks you!</source>
        <translation>Tu restes planté là, mais il t&apos;attaque quand même&#xa0;!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You killed him!</source>
        <translation>Tu l&apos;as descendu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ChaseWindow</name>
    <message>
        <location filename="../src/encounters/ChaseWindow.cpp" line="+56"/>
        <source>Weapon</source>
        <extracomment>A narrow column: the weapon&apos;s number.</extracomment>
        <translation>Arme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;Fight</source>
        <translation>&amp;Combattre</translation>
    </message>
    <message numerus="yes">
        <location line="+67"/>
        <source>%n cop(s) are after you. You better run while you still can.</source>
        <translation>
            <numerusform>%n flic est à tes trousses. Tu ferais mieux de filer tant que tu peux.</numerusform>
            <numerusform>%n flics sont à tes trousses. Tu ferais mieux de filer tant que tu peux.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DailyEvents</name>
    <message>
        <location filename="../src/core/DailyEvents.cpp" line="+58"/>
        <source>There is a new truck available that can hold a total of %1 items, do you want to buy this for %2?</source>
        <extracomment>%1 is the truck&apos;s capacity, %2 its price.</extracomment>
        <translation>Un nouveau camion qui peut contenir %1 articles en tout est disponible. Tu veux te l&apos;offrir pour %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You found %1 packets of chocolates on a dead dude in the subway!</source>
        <extracomment>%1 is how many packets.</extracomment>
        <translation>Tu as trouvé %1 boîtes de chocolats sur un type mort dans le métro&#xa0;!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Two guys attacked you cause they wanted some money, you gave them %1 and ran.</source>
        <extracomment>%1 is the money taken.</extracomment>
        <translation>Deux types te sont tombés dessus pour du fric&#xa0;: tu leur as donné %1 et tu as filé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cops insist that you stole a bike, even though you didn&apos;t. You have to pay a fine.</source>
        <translation>Les flics soutiennent que tu as volé un vélo, alors que ce n&apos;est pas vrai. Tu dois payer une amende.</translation>
    </message>
</context>
<context>
    <name>Food</name>
    <message>
        <location filename="../src/core/Catalogue.h" line="+27"/>
        <source>Apricots</source>
        <extracomment>The foods&apos; names show in narrow lists: keep them short.</extracomment>
        <translation>Abricots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Biscuits</source>
        <translation>Biscuits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bread</source>
        <translation>Pain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butter</source>
        <translation>Beurre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cake Mix</source>
        <translation>Mix à gâteau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Burgers</source>
        <translation>Burgers surgelés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Chips</source>
        <translation>Frites surgelées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen Pizza</source>
        <translation>Pizza surgelée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Icecream</source>
        <translation>Glace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jelly</source>
        <translation>Gelée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Milo</source>
        <translation>Milo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chocolates</source>
        <translation>Chocolats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BBQ Chicken</source>
        <translation>Poulet rôti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drinks</source>
        <translation>Boissons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chips (12 pack)</source>
        <translation>Chips (lot de 12)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolls (16 pack)</source>
        <translation>Petits pains (x16)</translation>
    </message>
</context>
<context>
    <name>FoodLists</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+24"/>
        <source>Usual price %1. Most days %2 to %3; a jump can take it to %4, a special down to %5.</source>
        <translation>Prix habituel&#xa0;: %1. La plupart des jours, de %2 à %3&#xa0;; une flambée peut le pousser à %4, une promo le faire tomber à %5.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/core/Game.cpp" line="+408"/>
        <source>You have to get rid of all your food before you can finish off</source>
        <translation>Tu dois te débarrasser de toute ta marchandise avant de pouvoir finir</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Your time has run out. You can play a new game or quit?</source>
        <translation>Le temps est écoulé. Tu peux faire une nouvelle partie ou quitter.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;re dead, begin new game?</source>
        <translation>Tu es mort. Une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>The bank want their money, they don&apos;t trust you with that huge debit. Pay up or else they will take you to court</source>
        <translation>La banque veut son argent&#xa0;: avec une dette pareille, elle ne te fait plus confiance. Rembourse, sinon elle te traîne au tribunal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The bank wants their money, you have enough money to pay off this loan. You have to pay it now</source>
        <translation>La banque veut son argent. Tu as de quoi rembourser ce prêt, alors tu dois le faire maintenant</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>You don&apos;t have enough money to pay of this loan. Next time try to keep track of your debit</source>
        <translation>Tu n&apos;as pas assez d&apos;argent pour rembourser ce prêt. La prochaine fois, garde un œil sur ta dette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to play again?</source>
        <translation>Tu veux rejouer&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You cannot loan more than %1.</source>
        <extracomment>%1 is the most the bank lends.</extracomment>
        <translation>Tu ne peux pas emprunter plus de %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>You can&apos;t afford it, borrow some money if you really want it!</source>
        <translation>Tu n&apos;as pas les moyens. Emprunte de l&apos;argent si tu y tiens vraiment&#xa0;!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You cannot risk getting caught before day %1</source>
        <extracomment>%1 is the first day stealing is possible.</extracomment>
        <translation>Pas question de risquer de te faire prendre avant le jour %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You have nothing to sell</source>
        <translation>Tu n&apos;as rien à vendre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You don&apos;t need a doctor at the moment</source>
        <translation>Tu n&apos;as pas besoin de docteur pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You can&apos;t afford a doctor</source>
        <translation>Tu n&apos;as pas les moyens de te payer un docteur</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>You have been caught, 0 has been deducted from your account</source>
        <translation>Tu t&apos;es fait prendre, 0 a été débité de ton compte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has been deducted from your account</source>
        <translation>%1 a été débité de ton compte</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>You have stolen too many times and will be arrested. Do you want to play again?</source>
        <translation>Tu as volé trop souvent et tu vas être arrêté. Tu veux rejouer&#xa0;?</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>You cannot afford to pay for this</source>
        <translation>Tu n&apos;as pas les moyens de payer ça</translation>
    </message>
</context>
<context>
    <name>GameAnnouncements</name>
    <message>
        <location filename="../src/core/Announcements.cpp" line="+22"/>
        <source>%1. Cash %2.</source>
        <extracomment>Said by a screen reader after a purchase or a sale (&quot;Bought 10 Apricots at 95 each: 950.&quot;), then the cash left.</extracomment>
        <translation>%1. Fric %2.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Day %1. %2.</source>
        <extracomment>Said by a screen reader at the end of a trip: %1 is the day, %2 the supermarket.</extracomment>
        <translation>Jour %1. %2.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <location filename="../src/save/GameKeeper.cpp" line="+282"/>
        <source>Do you want to continue your game on day %1 with %2 in cash and %3 in debt? No starts a new game.</source>
        <extracomment>%1 is the day the continued game shows, %2 its cash, %3 its debt; No is the message box&apos;s button.</extracomment>
        <translation>Tu veux reprendre ta partie au jour %1 avec %2 en liquide et un prêt de %3&#xa0;? «&#xa0;Non&#xa0;» lance une nouvelle partie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your game stopped in the middle of a chase.</source>
        <translation>Ta partie s’est arrêtée en pleine poursuite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your game stopped where the bank wants a payment.</source>
        <translation>Ta partie s’est arrêtée alors que la banque attend un paiement.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved game could not be read, so a new game begins.</source>
        <translation>Impossible de lire la partie sauvegardée&#xa0;: une nouvelle partie commence.</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>This game cannot be saved on the disk, so it will be lost when Marlowick closes.</source>
        <translation>Impossible d&apos;enregistrer cette partie&#xa0;: elle sera perdue à la fermeture de Marlowick.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../src/core/Journal.cpp" line="+31"/>
        <source>A new game in Coles with %1 in cash and a debt of %2</source>
        <extracomment>%1 is the cash, %2 the debt.</extracomment>
        <translation>Nouvelle partie chez Coles avec %1 en liquide et une dette de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drove from %1 to %2</source>
        <extracomment>A trip: %1 and %2 are supermarkets; the interest follows.</extracomment>
        <translation>Trajet %1 – %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: no debt, no interest</source>
        <extracomment>Follows &quot;Drove from ... to ...&quot;.</extracomment>
        <translation>&#xa0;: pas de dette, pas d&apos;intérêts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: interest %1, the debt is now %2</source>
        <extracomment>Follows &quot;Drove from ... to ...&quot;: %1 is the interest, %2 the new debt.</extracomment>
        <translation>&#xa0;: %1 d&apos;intérêts, dette à %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>News: the price of %1 jumped from %2 to %3</source>
        <extracomment>%1 is a food, %2 and %3 prices.</extracomment>
        <translation>Info&#xa0;: flambée sur %1, de %2 à %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>News: a special on %1, down from %2 to %3</source>
        <extracomment>%1 is a food, %2 and %3 prices.</extracomment>
        <translation>Info&#xa0;: promo sur %1, de %2 à %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offered a truck for %1 items at %2: %3</source>
        <extracomment>%1 is the truck&apos;s capacity, %2 its price, %3 &quot;bought it&quot; or &quot;turned it down&quot;.</extracomment>
        <translation>Camion de %1 articles proposé à %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bought it</source>
        <translation>acheté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>turned it down</source>
        <translation>refusé</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Found %n %1 for nothing</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Trouvé %n × %1 gratis</numerusform>
            <numerusform>Trouvé %n × %1 gratis</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mugged: lost %1</source>
        <translation>Agression&#xa0;: tu as perdu %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fined %1 for a bike you did not steal</source>
        <translation>Amende de %1 pour un vélo que tu n&apos;as pas volé</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bought %n %1 at %2 each: %3</source>
        <extracomment>%n units of the food %1, %2 the price of one, %3 the total.</extracomment>
        <translation>
            <numerusform>Acheté %n × %1 à %2 l&apos;unité&#xa0;: %3</numerusform>
            <numerusform>Acheté %n × %1 à %2 l&apos;unité&#xa0;: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Sold %n %1 at %2 each: %3</source>
        <extracomment>%n units of the food %1, %2 the price of one, %3 the total.</extracomment>
        <translation>
            <numerusform>Vendu %n × %1 à %2 l&apos;unité&#xa0;: %3</numerusform>
            <numerusform>Vendu %n × %1 à %2 l&apos;unité&#xa0;: %3</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, no profit on the %1 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the average price paid for one.</extracomment>
        <translation>, sans bénéfice par rapport aux %1 payés l&apos;unité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, a profit of %1 on the %2 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the profit, %2 the average price paid for one.</extracomment>
        <translation>, un bénéfice de %1 par rapport aux %2 payés l&apos;unité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, a loss of %1 on the %2 paid each</source>
        <extracomment>Follows &quot;Sold ...&quot;: %1 is the loss, %2 the average price paid for one.</extracomment>
        <translation>, une perte de %1 par rapport aux %2 payés l&apos;unité</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Stole %n %1 and got away</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Volé %n × %1 sans se faire prendre</numerusform>
            <numerusform>Volé %n × %1 sans se faire prendre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Caught stealing %n %1: fined %2</source>
        <extracomment>%n units of the food %1; %2 is the fine.</extracomment>
        <translation>
            <numerusform>Pris en train de voler %n × %1&#xa0;: amende de %2</numerusform>
            <numerusform>Pris en train de voler %n × %1&#xa0;: amende de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Caught stealing %n %1 a third time: arrested</source>
        <extracomment>%n units of the food %1.</extracomment>
        <translation>
            <numerusform>Pris à voler pour la troisième fois (%n × %1)&#xa0;: arrestation</numerusform>
            <numerusform>Pris à voler pour la troisième fois (%n × %1)&#xa0;: arrestation</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Borrowed %1: the debt is now %2</source>
        <translation>Emprunté %1&#xa0;: la dette passe à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paid back %1: the debt is now %2</source>
        <translation>Remboursé %1&#xa0;: la dette passe à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bank warned you about the debt of %1</source>
        <translation>La banque t&apos;a mis en garde pour ta dette de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The bank called in the debt of %1: pay it now</source>
        <translation>La banque réclame la dette de %1&#xa0;: à payer tout de suite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The bank called in the debt of %1, and %2 in cash could not pay it</source>
        <extracomment>%1 is the debt, %2 the cash.</extracomment>
        <translation>La banque a réclamé la dette de %1, et %2 en liquide n&apos;ont pas suffi à la payer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Police chase: 1 cop after you</source>
        <translation>Course-poursuite&#xa0;: 1 flic à tes trousses</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Police chase: %n cops after you</source>
        <translation>
            <numerusform>Course-poursuite&#xa0;: %n flic à tes trousses</numerusform>
            <numerusform>Course-poursuite&#xa0;: %n flics à tes trousses</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manager chases you from the supermarket</source>
        <translation>Le gérant te chasse du supermarché</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You run</source>
        <translation>Tu prends la fuite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You stand still</source>
        <translation>Tu ne bouges pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You fire the %1</source>
        <extracomment>%1 is a weapon.</extracomment>
        <translation>Tu tires&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %1 health, %2 left</source>
        <extracomment>Follows what a chase window said: %1 is the health lost (a negative number), %2 the health left.</extracomment>
        <translation> %1 de santé, reste %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 cop left</source>
        <translation>Il reste 1 flic</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n cops left</source>
        <translation>
            <numerusform>Il reste %n flic</numerusform>
            <numerusform>Il reste %n flics</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Won the chase: %1 from the cops</source>
        <translation>Poursuite gagnée&#xa0;: tu as piqué %1 aux flics</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The manager let you off: no food on you</source>
        <translation>Le gérant t&apos;a laissé filer&#xa0;: pas de marchandise sur toi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The doctor gave you %1 health for %2: health %3</source>
        <extracomment>%1 is the health points bought, %2 their cost, %3 the health now.</extracomment>
        <translation>Le docteur t&apos;a rendu %1 de santé pour %2&#xa0;: santé à %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bought a %1 for %2</source>
        <extracomment>%1 is a weapon, %2 its price.</extracomment>
        <translation>Acheté&#xa0;: %1 pour %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game is over: your score is %1</source>
        <translation>La partie est finie&#xa0;: ton score est de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game could not be saved on the disk</source>
        <translation>Impossible d&apos;enregistrer la partie</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n earlier entries of the journal were dropped</source>
        <extracomment>The oldest entries of a very long journal were dropped when the game was saved.</extracomment>
        <translation>
            <numerusform>%n entrée ancienne du journal a été supprimée</numerusform>
            <numerusform>%n entrées anciennes du journal ont été supprimées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What happened</source>
        <translation>Ce qui s&apos;est passé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day %1: %2</source>
        <extracomment>A line of the journal as text: %1 is the day, %2 what happened.</extracomment>
        <translation>Jour %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LineQuestions</name>
    <message>
        <location filename="../src/term/TermServices.cpp" line="+25"/>
        <source>Please answer y or n.</source>
        <extracomment>The answer typed to a yes-or-no question was neither.</extracomment>
        <translation>Répondez o ou n.</translation>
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
        <translation>o oui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n no</source>
        <extracomment>The words a player types to answer no, separated by spaces (English &quot;n no&quot; always works too).</extracomment>
        <translation>n non</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (y, n)</source>
        <extracomment>After a yes-or-no question: the letters to type.</extracomment>
        <translation> (o, n)</translation>
    </message>
</context>
<context>
    <name>MarketList</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+87"/>
        <source>Food</source>
        <extracomment>Column headers of the market list.</extracomment>
        <translation>Produit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
</context>
<context>
    <name>PriceChart</name>
    <message>
        <location filename="../src/views/PriceChart.cpp" line="+54"/>
        <source>Price chart</source>
        <translation>Graphique des prix</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Day</source>
        <extracomment>The title of the chart&apos;s axis of days.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Price</source>
        <extracomment>The title of the chart&apos;s axis of prices.</extracomment>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>usual</source>
        <extracomment>Beside the dashed line of the usual price; short.</extracomment>
        <translation>habituel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Day %1: %2</source>
        <extracomment>A tooltip on the chart: %1 is the day, %2 the price.</extracomment>
        <translation>Jour %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Prices</name>
    <message>
        <location filename="../src/core/modMain.cpp" line="+50"/>
        <source>The price of %1 has raised!</source>
        <extracomment>%1 is a food&apos;s name.</extracomment>
        <translation>%1&#xa0;: les prix s&apos;envolent&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Today&apos;s special is on %1</source>
        <extracomment>%1 is a food&apos;s name.</extracomment>
        <translation>Promo du jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProgBar</name>
    <message>
        <location filename="../src/controls/ProgBar.cpp" line="+30"/>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>QuantityEntry</name>
    <message>
        <location filename="../src/trade/QuantityEntry.cpp" line="+31"/>
        <source>Quantity</source>
        <extracomment>The bar under the quantity box, as a screen reader names it.</extracomment>
        <translation>Quantité</translation>
    </message>
</context>
<context>
    <name>QuantityWindow</name>
    <message>
        <location line="+90"/>
        <source>Item(s)</source>
        <extracomment>After the box of the quantity to buy, sell or steal.</extracomment>
        <translation>article(s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message>
        <location filename="../src/save/RecordCheck.cpp" line="+25"/>
        <source>(no number)</source>
        <translation>(pas un nombre)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>day %1, cash %2, debt %3</source>
        <translation>jour %1, fric %2, prêt %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Step %1 (%2)</source>
        <translation>Étape %1 (%2)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>drive to %1</source>
        <translation>aller à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy %1 %2</source>
        <translation>acheter %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sell %1 %2</source>
        <translation>vendre %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steal %1 %2</source>
        <translation>voler %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>borrow %1</source>
        <translation>emprunter %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pay back %1</source>
        <translation>rembourser %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>buy the %1</source>
        <translation>acheter : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy %1 health points</source>
        <translation>acheter %1 points de santé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>run</source>
        <translation>courir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stay</source>
        <translation>rester</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fire the %1</source>
        <translation>tirer avec : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>answer yes</source>
        <translation>répondre oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answer no</source>
        <translation>répondre non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave the bank</source>
        <translation>quitter la banque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave the chase</source>
        <translation>quitter la poursuite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <translation>annuler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This record was played under version %1 of the rules; this Marlowick plays version %2 and cannot check it.</source>
        <translation>Cet enregistrement a été joué selon la version %1 des règles ; ce Marlowick joue la version %2 et ne peut pas le vérifier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This is no challenge record Marlowick can read (line %1: %2).</source>
        <translation>Ceci n’est pas un enregistrement de défi que Marlowick peut lire (ligne %1 : %2).</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the record says %1 after it; the rules come to %2.</source>
        <translation>l’enregistrement indique ensuite %1 ; les règles donnent %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the record&apos;s figures after it are not what the rules come to (check %1, the rules&apos; %2).</source>
        <translation>les chiffres de l’enregistrement ne sont pas ceux des règles (contrôle %1, celui des règles %2).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it comes after the game ended on day %1.</source>
        <translation>elle vient après la fin de la partie, le jour %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the rules do not take it (day %1, cash %2).</source>
        <translation>les règles ne l’acceptent pas (jour %1, fric %2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The record stops on day %1 while the game goes on.</source>
        <translation>L’enregistrement s’arrête le jour %1 alors que la partie continue.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The record says the game ended after %1 days with a score of %2; the rules come to %3 days and %4.</source>
        <translation>L’enregistrement dit que la partie s’est terminée après %1 jours avec un score de %2 ; les règles donnent %3 jours et %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verified: challenge %1, played by %2: a score of %3 after %4 days.</source>
        <translation>Vérifié : défi %1, joué par %2 : un score de %3 après %4 jours.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record %1 %2.</source>
        <extracomment>%1 is the file, %2 what is wrong with it (&quot;cannot be read (No such file or directory)&quot;).</extracomment>
        <translation>L’enregistrement %1 %2.</translation>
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
        <translation>Agrandissez le terminal à au moins %1 sur %2.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>b Buy  s Sell  t Steal  d Drive  l Borrow  p Pay  w Weapons  o Doctor  u Undo
n New  j Journal  r Prices  h Scores  Tab Market/Truck  ? Help  q Quit</source>
        <extracomment>The screen mode&apos;s keys at rest, one letter for each command. Two lines of at most 80 characters, split at the line break.</extracomment>
        <translation>b Acheter  s Vendre  t Voler  d Conduire  l Emprunter  p Payer  w Armes  o Docteur  u Annuler
n Nouvelle  j Journal  r Prix  h Scores  Tab Marché/Camion  ? Aide  q Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>y Yes  n No</source>
        <translation>y Oui  n Non</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r Run  s Stand still  f Fight  1-4 Fight with that weapon</source>
        <translation>r Courir  s Rester  f Se battre  1-4 Se battre avec cette arme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p Pay  l Borrow  Esc Leave the bank</source>
        <translation>p Payer  l Emprunter  Échap Quitter la banque</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Market</source>
        <extracomment>The screen mode&apos;s list headings.</extracomment>
        <translation>Marché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Truck</source>
        <translation>Camion</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Up/Down PgUp/PgDn Scroll  Esc Back</source>
        <extracomment>The keys of a list on the whole screen.</extracomment>
        <translation>Haut/Bas PgPréc/PgSuiv Défiler  Échap Retour</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+15"/>
        <source>How many %1?</source>
        <extracomment>How many to buy or steal: %1 is the food.</extracomment>
        <translation>Combien de %1 ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drive to: c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Esc: stay)</source>
        <extracomment>Where to drive: the first letter of each supermarket.</extracomment>
        <translation>Aller à : c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Échap : rester)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+68"/>
        <source>Borrow how much?</source>
        <translation>Emprunter combien ?</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+61"/>
        <source>Pay how much?</source>
        <translation>Payer combien ?</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Buy which weapon? 1-4 (Esc: none)</source>
        <extracomment>Which weapon to buy, by its number.</extracomment>
        <translation>Acheter quelle arme ? 1-4 (Échap : aucune)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+46"/>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+59"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Up and Down choose a food; Tab moves between the market and the truck.</source>
        <extracomment>The screen mode&apos;s help.</extracomment>
        <translation>Haut et Bas choisissent une marchandise ; Tab passe du marché au camion.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter buys the chosen food in the market, or sells the chosen food in the truck.</source>
        <translation>Entrée achète la marchandise choisie au marché, ou vend celle choisie dans le camion.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b buys, s sells, t steals the chosen food; d drives to a supermarket (its first letter).</source>
        <translation>b achète, s vend, t vole la marchandise choisie ; d conduit à un supermarché (sa première lettre).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>l borrows, p pays the bank, w buys a weapon, o calls the doctor, u undoes, n begins a new game.</source>
        <translation>l emprunte, p paie la banque, w achète une arme, o appelle le docteur, u annule, n commence une nouvelle partie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>j shows the journal, r the prices, h the high scores; Escape goes back; q quits, keeping the game.</source>
        <translation>j montre le journal, r les prix, h les meilleurs scores ; Échap revient ; q quitte en gardant la partie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a chase: r runs, s stands still, f fights with your best weapon, 1 to 4 with that one.</source>
        <translation>Dans une poursuite : r court, s reste, f se bat avec votre meilleure arme, 1 à 4 avec celle-là.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To a question: y or n. The bank: p pays, l borrows, Escape leaves.</source>
        <translation>À une question : y ou n. La banque : p paie, l emprunte, Échap la quitte.</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <location filename="../src/views/StatusPanel.cpp" line="+34"/>
        <source>Cash:</source>
        <extracomment>The status panel, in a large font: each caption has little room (about six letters).</extracomment>
        <translation>Fric&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Debit:</source>
        <extracomment>What the player owes the bank (the game calls the debt its &quot;debit&quot;); little room.</extracomment>
        <translation>Prêt&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day:</source>
        <translation>Jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items:</source>
        <translation>Stock&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Health:</source>
        <extracomment>Little room: the health bar follows.</extracomment>
        <translation>Vie&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <extracomment>The status panel as a screen reader names it.</extracomment>
        <translation>État</translation>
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
        <translation>Jour&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Items: %1 of %2</source>
        <translation>Stock&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <location filename="../src/views/StorePanel.cpp" line="+37"/>
        <source>Supermarkets</source>
        <extracomment>The panel of supermarket buttons, as a screen reader names it.</extracomment>
        <translation>Supermarchés</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>FINISH</source>
        <extracomment>On every supermarket button on the last days: pressing one ends the game.</extracomment>
        <translation>FIN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End the game</source>
        <translation>Terminer la partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drive to %1</source>
        <translation>Rouler jusqu&apos;à %1</translation>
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
        <translation>Te voilà chez Coles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maxi</source>
        <translation>&amp;Maxi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Maxi</source>
        <translation>Te voilà chez Maxi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Safeway</source>
        <translation>&amp;Safeway</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Safeway</source>
        <translation>Te voilà chez Safeway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;IGA</source>
        <translation>&amp;IGA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in IGA</source>
        <translation>Te voilà chez IGA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Franklins</source>
        <translation>&amp;Franklins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in Franklins</source>
        <translation>Te voilà chez Franklins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;BI-LO</source>
        <translation>&amp;BI-LO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now in BILO</source>
        <translation>Te voilà chez BILO</translation>
    </message>
</context>
<context>
    <name>TermCommands</name>
    <message>
        <location filename="../src/term/TermCommands.cpp" line="+434"/>
        <location line="+20"/>
        <source>Say which food: a number or a name from the market.</source>
        <extracomment>Buying, selling or stealing needs a food.</extracomment>
        <translation>Dites quelle marchandise : un numéro ou un nom du marché.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Say where: Coles, Maxi, Safeway, IGA, Franklins or BI-LO.</source>
        <extracomment>Driving needs a supermarket.</extracomment>
        <translation>Dites où : Coles, Maxi, Safeway, IGA, Franklins ou BI-LO.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are in %1 already.</source>
        <extracomment>%1 is the supermarket the player is in.</extracomment>
        <translation>Vous êtes déjà à %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You have the %1 already.</source>
        <extracomment>%1 is a weapon.</extracomment>
        <translation>Vous avez déjà : %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is nothing to undo.</source>
        <extracomment>Undo found nothing to take back.</extracomment>
        <translation>Il n’y a rien à annuler.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new game can begin from day %1.</source>
        <extracomment>%1 is the first day a new game may be begun.</extracomment>
        <translation>Une nouvelle partie peut commencer à partir du jour %1.</translation>
    </message>
    <message>
        <location line="-489"/>
        <source>help</source>
        <comment>A command the player types: one lower-case word, to show the help</comment>
        <translation>aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>market</source>
        <comment>A command the player types: one word, to list the market</comment>
        <translation>marché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>truck</source>
        <comment>A command the player types: one word, to list the truck</comment>
        <translation>camion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prices</source>
        <comment>A command the player types: one word, to list the prices</comment>
        <translation>prix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>journal</source>
        <comment>A command the player types: one word, to read the journal</comment>
        <translation>journal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scores</source>
        <comment>A command the player types: one word, to list the high scores</comment>
        <translation>scores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status</source>
        <comment>A command the player types: one word, to hear cash, debt and health</comment>
        <translation>état</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>buy</source>
        <comment>A command the player types: one word, to buy food</comment>
        <translation>acheter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sell</source>
        <comment>A command the player types: one word, to sell food</comment>
        <translation>vendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>steal</source>
        <comment>A command the player types: one word, to steal food</comment>
        <translation>voler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>drive</source>
        <comment>A command the player types: one word, to drive to a supermarket</comment>
        <translation>conduire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>borrow</source>
        <comment>A command the player types: one word, to borrow from the bank</comment>
        <translation>emprunter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pay</source>
        <comment>A command the player types: one word, to pay the bank</comment>
        <translation>payer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>store</source>
        <comment>A command the player types: one word, for the weapon store</comment>
        <translation>armes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>doctor</source>
        <comment>A command the player types: one word, to call the doctor</comment>
        <translation>docteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>undo</source>
        <comment>A command the player types: one word, to undo</comment>
        <translation>annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>new</source>
        <comment>A command the player types: one word, to begin a new game</comment>
        <translation>nouvelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quit</source>
        <comment>A command the player types: one word, to quit (the game is kept)</comment>
        <translation>quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>run</source>
        <comment>A command the player types in a chase: one word, to run</comment>
        <translation>courir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stay</source>
        <comment>A command the player types in a chase: one word, to stand still</comment>
        <translation>rester</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fight</source>
        <comment>A command the player types in a chase: one word, to fight</comment>
        <translation>battre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave</source>
        <comment>A command the player types at the bank: one word, to leave it</comment>
        <translation>partir</translation>
    </message>
    <message>
        <location line="+322"/>
        <source>&quot;%1&quot; is not understood here. Type %2 for the commands.</source>
        <extracomment>The player typed a command with something it cannot take: %1 is what was typed. %2 is the word for the help.</extracomment>
        <translation>« %1 » n’est pas compris ici. Tapez %2 pour les commandes.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Say which food and how many: %1 FOOD QUANTITY.</source>
        <extracomment>How to steal: the command, the food and how many.</extracomment>
        <translation>Dites quelle marchandise et combien : %1 MARCHANDISE QUANTITÉ.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Say how much: %1 AMOUNT.</source>
        <extracomment>How to borrow: the command&apos;s word and the amount.</extracomment>
        <translation>Dites combien : %1 MONTANT.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The bank wants %1; you have %2. Pay how much? (%3 AMOUNT, %4)</source>
        <extracomment>The bank holds the player until the debt is paid: %1 the debt, %2 the cash, %3 and %4 the words to pay and to leave.</extracomment>
        <translation>La banque veut %1 ; vous avez %2. Payer combien ? (%3 MONTANT, %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Run, or stand still? (%1)</source>
        <extracomment>A chase&apos;s question, with the letters to type in brackets.</extracomment>
        <translation>Courir ou rester ? (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run? (%1)</source>
        <translation>Courir ? (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run, stand still, or fight with: %1? (%2)</source>
        <extracomment>A chase&apos;s question: %1 the weapons owned, %2 the letters to type.</extracomment>
        <translation>Courir, rester, ou se battre avec : %1 ? (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run, or fight with: %1? (%2)</source>
        <translation>Courir, ou se battre avec : %1 ? (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day %1 of %2. %3. Cash %4.</source>
        <extracomment>The line after each trip: %1 the day, %2 the last day, %3 the supermarket, %4 the cash.</extracomment>
        <translation>Jour %1 sur %2. %3. Fric %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Debt %1. Health %2. Truck %3 of %4.</source>
        <extracomment>%1 the debt, %2 the health, %3 and %4 the truck&apos;s places taken and all its places.</extracomment>
        <translation>Prêt %1. Santé %2. Camion %3 sur %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The market in %1 on day %2:</source>
        <extracomment>The heading of the market&apos;s list: %1 the supermarket, %2 the day.</extracomment>
        <translation>Le marché à %1 le jour %2 :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3, up to %4</source>
        <extracomment>A row of the market: %1 its number, %2 the food, %3 the price, %4 the most the player can buy.</extracomment>
        <translation>%1. %2 : %3, jusqu’à %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The truck holds %1 of %2:</source>
        <extracomment>The heading of the truck&apos;s list: the places taken and all its places.</extracomment>
        <translation>Le camion contient %1 sur %2 :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3, paid %4 each, now %5</source>
        <extracomment>A row of the truck: %1 the food&apos;s number, %2 the food, %3 how many, %4 the average paid, %5 today&apos;s price.</extracomment>
        <translation>%1. %2 : %3, payé %4 pièce, maintenant %5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Prices, today first, then the days before:</source>
        <extracomment>The heading of the prices: today&apos;s first, then the days before.</extracomment>
        <translation>Prix, aujourd’hui d’abord, puis les jours précédents :</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>High scores:</source>
        <extracomment>The heading of the high scores.</extracomment>
        <translation>Meilleurs scores :</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Place %1 is free.</source>
        <extracomment>The last place of the high scores holds no score yet: %1 its number.</extracomment>
        <translation>La place %1 est libre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Places %1 to %2 are free.</source>
        <extracomment>The last places of the high scores hold no score yet: %1 the first of them, %2 the last.</extracomment>
        <translation>Les places %1 à %2 sont libres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The weapon store (%1 NUMBER buys one):</source>
        <extracomment>The heading of the weapon store&apos;s list: %1 the store&apos;s word.</extracomment>
        <translation>Le magasin d’armes (%1 NUMÉRO en achète une) :</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The game is over: type %1 for a new game, or %2.</source>
        <extracomment>The game has ended; only a new game (or quitting) is left: %1 and %2 the words for them.</extracomment>
        <translation>La partie est finie : tapez %1 pour une nouvelle partie, ou %2.</translation>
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
        <translation>%1 MARCHANDISE [QUANTITÉ] (%2) : acheter ; sans quantité, le plus possible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 FOOD [QUANTITY] (%2): sell; all you have without a quantity</source>
        <translation>%1 MARCHANDISE [QUANTITÉ] (%2) : vendre ; sans quantité, tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 FOOD QUANTITY (%2)</source>
        <translation>%1 MARCHANDISE QUANTITÉ (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 SUPERMARKET (%2): Coles, Maxi, Safeway, IGA, Franklins, BI-LO</source>
        <translation>%1 SUPERMARCHÉ (%2) : Coles, Maxi, Safeway, IGA, Franklins, BI-LO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 AMOUNT (%2), %3 [AMOUNT] (%4), %5 [WEAPON] (%6), %7 [POINTS] (%8)</source>
        <extracomment>The terminal&apos;s help: the bank, the weapon store and the doctor, each word with its short form.</extracomment>
        <translation>%1 MONTANT (%2), %3 [MONTANT] (%4), %5 [ARME] (%6), %7 [POINTS] (%8)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Type %1 or %2.</source>
        <extracomment>What can be typed when nothing is asked: %1 the commands&apos; words with commas between, %2 the word to quit.</extracomment>
        <translation>Tapez %1 ou %2.</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>%1 (yours)</source>
        <extracomment>A weapon the player has, in the store&apos;s list.</extracomment>
        <translation>%1 (à vous)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>A food is its number in the market or the start of its name.</source>
        <translation>Une marchandise est son numéro au marché ou le début de son nom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a chase: r to run, s to stand still, f to fight. To a question: y or n.</source>
        <translation>Dans une poursuite : r pour courir, s pour rester, f pour se battre. À une question : o ou n.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The game&apos;s record could not be kept: %1</source>
        <extracomment>The record of a challenge&apos;s game could not be written: %1 says why.</extracomment>
        <translation>L’enregistrement de la partie n’a pas pu être gardé : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game&apos;s record: %1</source>
        <extracomment>Where the record of a challenge&apos;s game was written: %1 is the file.</extracomment>
        <translation>L’enregistrement de la partie : %1</translation>
    </message>
</context>
<context>
    <name>TermMain</name>
    <message>
        <location filename="../src/term/main.cpp" line="+63"/>
        <source>Marlowick in a terminal.</source>
        <extracomment>The terminal program&apos;s description in its --help.</extracomment>
        <translation>Marlowick dans un terminal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One line for each change, no cursor movement: for screen readers and scripts.</source>
        <translation>Une ligne pour chaque changement, sans déplacer le curseur : pour les lecteurs d’écran et les scripts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play the game&apos;s sounds (off by default).</source>
        <translation>Jouer les sons du jeu (désactivés par défaut).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play the challenge of this code (today: the day&apos;s).</source>
        <translation>Jouer le défi de ce code (today : celui du jour).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check a challenge&apos;s record and say what it comes to.</source>
        <translation>Vérifier l’enregistrement d’un défi et dire à quoi il aboutit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>TermStart</name>
    <message>
        <location filename="../src/term/TermStart.cpp" line="+42"/>
        <source>The challenge can begin once the game waits for nothing.</source>
        <extracomment>The game continued waits for an answer, so the challenge asked for on the command line cannot begin.</extracomment>
        <translation>Le défi peut commencer dès que la partie n’attend plus rien.</translation>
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
        <translation>Marlowick tourne déjà : une seule copie joue à la fois.</translation>
    </message>
</context>
<context>
    <name>TradeFigures</name>
    <message>
        <location filename="../src/trade/TradeFigures.cpp" line="+26"/>
        <source>%1 of %2: %3 each</source>
        <extracomment>%1 is the caption (&quot;Price&quot;, &quot;Worth&quot;), %2 the food, %3 the price of one unit.</extracomment>
        <translation>%1 (%2)&#xa0;: %3 l&apos;unité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2</source>
        <extracomment>A caption (&quot;Total&quot;, &quot;In all&quot;) and its figure or why there is none.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/term/TermCommands.cpp" line="-668"/>
        <source>type a whole number</source>
        <translation>tape un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/term/TermCommands.cpp" line="+2"/>
        <source>at least 1</source>
        <translation>au moins 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermCommands.cpp" line="+3"/>
        <source>only 1 fits in the truck</source>
        <translation>le camion n&apos;en prend que 1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location filename="../src/term/TermCommands.cpp" line="+1"/>
        <location line="+234"/>
        <source>only %n fit in the truck</source>
        <translation>
            <numerusform>le camion n&apos;en prend que %n</numerusform>
            <numerusform>le camion n&apos;en prend que %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/term/TermCommands.cpp" line="-232"/>
        <source>you have only %1</source>
        <extracomment>%1 is the number of units of the food in the truck.</extracomment>
        <translation>tu n&apos;en as que %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermCommands.cpp" line="+2"/>
        <source>%1, more than your %2</source>
        <extracomment>%1 is the total, %2 the cash.</extracomment>
        <translation>%1, plus que tes %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profit: %1</source>
        <translation>Bénéfice&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loss: %1 on the %2 paid each</source>
        <extracomment>%1 is the loss, %2 the average price paid for one unit.</extracomment>
        <translation>Perte&#xa0;: %1 (payé %2 l&apos;unité)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profit: %1 on the %2 paid each</source>
        <extracomment>%1 is the profit, %2 the average price paid for one unit.</extracomment>
        <translation>Bénéfice&#xa0;: %1 (payé %2 l&apos;unité)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If caught: arrest, the third time</source>
        <translation>Si tu te fais prendre&#xa0;: arrestation (3e fois)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If caught: a fine of %1</source>
        <translation>Si tu te fais prendre&#xa0;: amende de %1</translation>
    </message>
</context>
<context>
    <name>Trend</name>
    <message>
        <location filename="../src/views/TrendIcons.cpp" line="+121"/>
        <source>above the usual price</source>
        <translation>au-dessus du prix habituel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>below the usual price</source>
        <translation>en dessous du prix habituel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>at the usual price</source>
        <translation>au prix habituel</translation>
    </message>
</context>
<context>
    <name>TruckList</name>
    <message>
        <location filename="../src/views/FoodLists.cpp" line="+36"/>
        <source>Food</source>
        <extracomment>Column headers of the truck list; Qty is the quantity held.</extracomment>
        <translation>Produit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qty</source>
        <translation>Qté</translation>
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
        <translation>Mitrailleuse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rocket launcher</source>
        <translation>Lance-roquettes</translation>
    </message>
</context>
<context>
    <name>frmBuy</name>
    <message>
        <location filename="../src/trade/frmBuy.cpp" line="+12"/>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter how many would you like to purchase</source>
        <translation>Combien veux-tu en acheter&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Price</source>
        <translation>Prix</translation>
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
        <translation>Nouveau défi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Everyone who plays the same code meets the same market: the same prices and the same luck on the same day at the same supermarket. Share the code, then compare scores.</source>
        <translation>Tous ceux qui jouent le même code trouvent le même marché : les mêmes prix et la même chance le même jour dans le même supermarché. Partagez le code, puis comparez vos scores.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;ode:</source>
        <translation>C&amp;ode :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge code</source>
        <translation>Code du défi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Today&apos;s Challenge</source>
        <translation>&amp;Défi du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Random Code</source>
        <translation>Code &amp;aléatoire</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmChallengeResult</name>
    <message>
        <location filename="../src/challenge/frmChallengeResult.cpp" line="+58"/>
        <source>Challenge %1</source>
        <translation>Défi %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your score: %1</source>
        <translation>Votre score : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game ended on day %1, before the last day: no score.</source>
        <translation>La partie s’est terminée le jour %1, avant le dernier jour : pas de score.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Result to share:</source>
        <translation>&amp;Résultat à partager :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Best on this code on this computer:</source>
        <translation>&amp;Meilleurs scores de ce code sur cet ordinateur :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Played</source>
        <translation>Joué le</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best on this code</source>
        <translation>Meilleurs scores de ce code</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The record of this game could not be saved: %1</source>
        <translation>L’enregistrement de cette partie n’a pas pu être sauvegardé : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The record that proves this score is saved as %1</source>
        <translation>L’enregistrement qui prouve ce score est sauvegardé sous %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A score board&apos;s address can be set in Options &gt; Score Board, to send this result there.</source>
        <translation>L&apos;adresse d&apos;un tableau des scores se règle dans Options &gt; Tableau des scores, pour y envoyer ce résultat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Send my result</source>
        <translation>&amp;Envoyer mon résultat</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Sending...</source>
        <translation>Envoi en cours...</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <location filename="../src/views/frmChart.cpp" line="+28"/>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dashed: the usual price, %1. Band: most days, %2 to %3. A ring marks a jump (up to %4) or a special (down to %5).</source>
        <extracomment>How to read the chart: %1 is the usual price, %2 to %3 the prices of most days, %4 a jump&apos;s top, %5 a special&apos;s bottom.</extracomment>
        <translation>Tirets&#xa0;: prix habituel, %1. Bande&#xa0;: jours normaux, %2 à %3. Anneau&#xa0;: flambée (jusqu&apos;à %4) ou promo (jusqu&apos;à %5).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>, days 1 to %1: lowest %2 on day %3, highest %4 on day %5, last %6. </source>
        <extracomment>Follows a food&apos;s name, for screen readers: %1 is the last day, %2 and %4 the lowest and highest prices, %3 and %5 their days, %6 the last price.</extracomment>
        <translation>, jours 1 à %1&#xa0;: au plus bas %2 le jour %3, au plus haut %4 le jour %5, dernier prix %6. </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Price Chart</source>
        <translation>Graphique des prix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Food:</source>
        <translation>&amp;Article&#x202f;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prices by day</source>
        <translation>Prix par jour</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmDoctor</name>
    <message>
        <location filename="../src/encounters/frmDoctor.cpp" line="+19"/>
        <location line="+5"/>
        <source>Doctor</source>
        <translation>Docteur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many doctor points do you wish to buy?</source>
        <translation>Combien de points de docteur veux-tu acheter&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doctor points</source>
        <extracomment>The bar that sets the doctor points to buy, as a screen reader names it.</extracomment>
        <translation>Points de médecin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>For each percentage of health you want to restore it will cost %3 money units. Your health is on %1% You would need %n doctor points costing %2 to restore your health. If each doctor point represents one percentage of your health you want to restore enter how many doctor points you want to buy</source>
        <extracomment>%1 is the health (a percentage), %n the doctor points needed for full health, %2 their cost, %3 the price of one point.</extracomment>
        <translation>
            <numerusform>Chaque pourcent de santé que tu veux récupérer coûte %3 unités monétaires. Ta santé est à %1&#xa0;%. Pour la remettre à fond, il te faudrait %n point de docteur pour %2. Un point de docteur vaut un pourcent de santé&#xa0;: entre le nombre de points de docteur que tu veux acheter</numerusform>
            <numerusform>Chaque pourcent de santé que tu veux récupérer coûte %3 unités monétaires. Ta santé est à %1&#xa0;%. Pour la remettre à fond, il te faudrait %n points de docteur pour %2. Un point de docteur vaut un pourcent de santé&#xa0;: entre le nombre de points de docteur que tu veux acheter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFinances</name>
    <message>
        <location filename="../src/trade/frmFinances.cpp" line="+26"/>
        <source>Your Finances</source>
        <translation>Tes finances</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cash</source>
        <translation>Fric</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debit</source>
        <extracomment>What the player owes the bank (the game calls the debt its &quot;debit&quot;).</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>&amp;Loan</source>
        <translation>&amp;Emprunt</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Pay</source>
        <translation>&amp;Rembourser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interest: %1 % per trip</source>
        <translation>Intérêts&#xa0;: %1&#xa0;% par trajet</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>After the next trip: %1</source>
        <translation>Au prochain trajet&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank Loan</source>
        <translation>Prêt bancaire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How much money would you like to borrow?</source>
        <translation>Combien veux-tu emprunter&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How much of the loan would you like to pay off?</source>
        <translation>Combien veux-tu rembourser sur ton prêt&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmHistory</name>
    <message>
        <location filename="../src/views/frmHistory.cpp" line="+17"/>
        <source>Price History</source>
        <translation>Historique des prix</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;hart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Item</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Day</source>
        <extracomment>The price history&apos;s list of days, as a screen reader names it.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The day whose prices the list shows</source>
        <translation>Le jour dont la liste montre les prix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Each food&apos;s price on the chosen day</source>
        <translation>Le prix de chaque aliment le jour choisi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The selected food&apos;s prices as a chart</source>
        <translation>Les prix du produit choisi en graphique</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
</context>
<context>
    <name>frmHowToPlay</name>
    <message>
        <location filename="../src/views/frmHowToPlay.cpp" line="+48"/>
        <source>How to Play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The aim</source>
        <translation>Le but</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You drive a food truck between six supermarkets for %1 days. You start with %2 in cash and a debt of %3 to the bank.</source>
        <extracomment>%1 the days a game lasts, %2 the cash and %3 the debt a game starts with.</extracomment>
        <translation>Tu conduis un camion de nourriture entre six supermarchés pendant %1 jours. Tu commences avec %2 de fric et une dette de %3 envers la banque.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When the trip of day %1 is done, your score is the cash you have. The debt is not taken from the score, but it grows with every trip and the bank can end your game: pay it back in time.</source>
        <extracomment>%1 the last day.</extracomment>
        <translation>Une fois le trajet du jour %1 fait, ton score est le fric que tu as. La dette n&apos;est pas retirée du score, mais elle grossit à chaque trajet et la banque peut mettre fin à ta partie : rembourse-la à temps.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On day %1 the supermarkets&apos; buttons read FINISH. Sell all your food before the last trip: the game does not end while food is left on the truck.</source>
        <extracomment>%1 the day before the last.</extracomment>
        <translation>Le jour %1, les boutons des supermarchés affichent FIN. Vends toute ta marchandise avant le dernier trajet : la partie ne se termine pas tant qu&apos;il reste de la nourriture dans le camion.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The market</source>
        <translation>Le marché</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each of the six supermarkets sells the same %1 foods, and every day brings new prices. Buy where a food is cheap and sell it where it is dear.</source>
        <extracomment>%1 the number of foods.</extracomment>
        <translation>Les six supermarchés vendent les mêmes %1 aliments, et chaque jour apporte de nouveaux prix. Achète là où un aliment est bon marché et revends-le là où il est cher.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick a food in the supermarket&apos;s list and press Buy, or one of your items and press Sell. An arrow beside a price shows whether it is above or below the usual price.</source>
        <translation>Choisis un aliment dans la liste du supermarché et appuie sur Acheter, ou un article de ta marchandise et appuie sur Vendre. Une flèche à côté d&apos;un prix indique s&apos;il est au-dessus ou au-dessous du prix habituel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now and then the news tells of a price that jumped or fell %1 times over: buy after a fall, sell into a jump. The price history, the price chart and the journal help you remember.</source>
        <extracomment>%1 how many times a price jumps or falls with the news.</extracomment>
        <translation>De temps en temps, les nouvelles annoncent un prix qui a bondi ou chuté d&apos;un facteur %1 : achète après une chute, vends pendant une hausse. L&apos;historique des prix, le graphique des prix et le journal t&apos;aident à t&apos;en souvenir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your truck</source>
        <translation>Ton camion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your truck holds %1 items; Items in the panel shows how many you carry.</source>
        <extracomment>%1 the items the first truck holds.</extracomment>
        <translation>Ton camion contient %1 articles ; Stock, dans le tableau de bord, montre combien tu en transportes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the way you may be offered a bigger truck: one for %1 items at %2 once you have more cash than that, later one for %3 items at %4.</source>
        <extracomment>%1 and %3 the items the bigger trucks hold, %2 and %4 their prices.</extracomment>
        <translation>En route, on peut te proposer un plus gros camion : un de %1 articles à %2 dès que tu as plus de fric que ça, plus tard un de %3 articles à %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>From day %1 you may steal food instead of buying it. One try in %2 works; a thief who is caught pays %3 % of the cash, and the third time you are caught you are arrested and the game is over.</source>
        <extracomment>%1 the first day of stealing, %2 the chance (1 in %2), %3 the fine in per cent.</extracomment>
        <translation>À partir du jour %1, tu peux voler au lieu d&apos;acheter. Une tentative sur %2 réussit ; un voleur pris paie %3 % de son fric, et la troisième fois que tu es pris, tu es arrêté et la partie est finie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The bank</source>
        <translation>La banque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You start owing the bank %1, and the debt grows by %2 % with every trip.</source>
        <extracomment>%1 the debt a game starts with, %2 the interest in per cent.</extracomment>
        <translation>Au départ, tu dois %1 à la banque, et la dette grossit de %2 % à chaque trajet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press Finances to borrow more, up to a debt of %1, or to pay back what you owe.</source>
        <extracomment>%1 the most the player may owe after a loan.</extracomment>
        <translation>Appuie sur Finances pour emprunter davantage, jusqu&apos;à une dette de %1, ou pour rembourser ce que tu dois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Over %1 the bank warns you. Over %2 it wants its money at once: if your cash cannot pay it, you are bankrupt and the game is over.</source>
        <extracomment>%1 the debt the bank warns about, %2 the debt it calls in.</extracomment>
        <translation>Au-delà de %1, la banque te prévient. Au-delà de %2, elle veut son argent tout de suite : si ton fric ne suffit pas, tu fais faillite et la partie est finie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dangers</source>
        <translation>Dangers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some days bring trouble. Muggers take a third of your cash. Once you have sold food, a supermarket&apos;s manager may come after you; once you have stolen or fought, the police may.</source>
        <translation>Certains jours apportent des ennuis. Des voyous te prennent un tiers de ton fric. Dès que tu as vendu de la nourriture, un gérant de supermarché peut te poursuivre ; dès que tu as volé ou combattu, la police aussi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In a chase you can run, stand still (the manager lets a truck without food go) or fight with a weapon you own. Shooting down the last cop pays a reward.</source>
        <translation>Pendant une poursuite, tu peux fuir, rester sur place (le gérant laisse partir un camion sans nourriture) ou combattre avec une arme que tu possèdes. Abattre le dernier flic rapporte une récompense.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every hit costs health, and at none the game is over. The Doctor gives health back at %1 a point.</source>
        <extracomment>%1 the price of one point of health.</extracomment>
        <translation>Chaque blessure coûte de la vie, et sans vie la partie est finie. Le Docteur te rend de la vie à %1 le point.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The weapon store</source>
        <translation>L&apos;armurerie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2</source>
        <extracomment>A weapon on offer: %1 its name, %2 its price.</extracomment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Store sells weapons for the chases: %1.</source>
        <extracomment>%1 the weapons on offer, each with its price.</extracomment>
        <translation>Armes ouvre l&apos;armurerie, pour les poursuites : %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A dearer weapon hits more often, and the two biggest can take down several cops with one shot. A weapon is bought once and kept for the rest of the game.</source>
        <translation>Une arme plus chère touche plus souvent, et les deux plus grosses peuvent abattre plusieurs flics d&apos;un seul coup. Une arme s&apos;achète une fois et se garde jusqu&apos;à la fin de la partie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tab moves between the controls, Enter presses the button that has the focus and Escape closes a window. Alt and a supermarket&apos;s underlined letter drives there.</source>
        <translation>Tab passe d&apos;une commande à l&apos;autre, Entrée appuie sur le bouton qui a le focus et Échap ferme une fenêtre. Alt et la lettre soulignée d&apos;un supermarché t&apos;y conduisent.</translation>
    </message>
</context>
<context>
    <name>frmJournal</name>
    <message>
        <location filename="../src/views/frmJournal.cpp" line="+48"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What happened, day by day</source>
        <translation>Ce qui s&apos;est passé, jour après jour</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/app/frmMain.cpp" line="+95"/>
        <source>You are now in </source>
        <extracomment>The place label before the first trip; a supermarket&apos;s name follows on arrival.</extracomment>
        <translation>Te voilà chez </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Supermarket Items:</source>
        <translation>Au supermarché&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Items</source>
        <translation>Ta marchandise</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Buy &gt;&gt;</source>
        <translation>Acheter &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steal &gt;&gt;</source>
        <translation>Voler &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Sell</source>
        <translation>&lt;&lt; Vendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finances</source>
        <translation>Finances</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculator</source>
        <extracomment>Starts the desktop&apos;s calculator. The main window&apos;s commands are narrow buttons and have no Alt keys.</extracomment>
        <translation>Calculette</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doctor</source>
        <translation>Docteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Store</source>
        <extracomment>Opens the weapon store.</extracomment>
        <translation>Armes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prices History</source>
        <extracomment>The tooltip of the History button.</extracomment>
        <translation>Historique des prix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Game</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Buy the selected food</source>
        <translation>Acheter le produit choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steal the selected food</source>
        <translation>Voler le produit choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sell the selected food</source>
        <translation>Vendre le produit choisi</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finances</source>
        <translation>&amp;Finances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;History</source>
        <translation>&amp;Historique des prix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Price &amp;Chart</source>
        <translation>&amp;Graphique des prix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Options</source>
        <extracomment>A submenu: the truck&apos;s sound and the other sounds, each on or off.</extracomment>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enable Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Truck sound</source>
        <translation>Son du &amp;camion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Other sounds</source>
        <translation>&amp;Autres sons</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos de Marlowick</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Purchase</source>
        <translation>&amp;Annuler l&apos;achat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Sale</source>
        <translation>&amp;Annuler la vente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Loan</source>
        <translation>&amp;Annuler l&apos;emprunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Payment</source>
        <translation>&amp;Annuler le remboursement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Weapon Purchase</source>
        <translation>&amp;Annuler l&apos;achat d&apos;arme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Doctor&apos;s Visit</source>
        <translation>&amp;Annuler la visite du docteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo New Game</source>
        <translation>&amp;Annuler la nouvelle partie</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>I didn&apos;t bother adding help since this game shouldn&apos;t be hard to understand. If there is a bug or you cant understand how to use a feature on this game email marlowick-help@users.example.org</source>
        <translation>Je ne me suis pas embêté à écrire une aide&#xa0;: ce jeu ne devrait pas être bien dur à comprendre. Si tu trouves un bug ou que tu ne piges pas comment marche un truc, écris à marlowick-help@users.example.org</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How to &amp;Play</source>
        <extracomment>Opens the rules of the game, a topic at a time.</extracomment>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game &amp;Summary</source>
        <extracomment>How the game that ended went; there from its end until the next game&apos;s first move.</extracomment>
        <translation>&amp;Bilan de la partie</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>&amp;High Contrast</source>
        <extracomment>Shows the windows in colours that stand out more from each other (on or off).</extracomment>
        <translation>&amp;Contraste élevé</translation>
    </message>
</context>
<context>
    <name>frmManager</name>
    <message>
        <location filename="../src/encounters/frmManager.cpp" line="+11"/>
        <source>The Manager</source>
        <translation>Le gérant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The manager is chasing you from the supermarket. It is illegal to trade food items to food departments without a license of some kind</source>
        <translation>Le gérant te chasse du supermarché. Il est interdit de vendre de la nourriture aux rayons alimentaires sans une quelconque licence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Run</source>
        <translation>&amp;Fuir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stay</source>
        <translation>&amp;Rester</translation>
    </message>
</context>
<context>
    <name>frmName</name>
    <message>
        <location filename="../src/scores/frmName.cpp" line="+23"/>
        <source>Enter your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/term/TermStart.cpp" line="-50"/>
        <source>Please enter your name</source>
        <translation>Entre ton nom, s&apos;il te plaît</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <location filename="../src/term/TermStart.cpp" line="+11"/>
        <source>Names can only be up to %n characters long.</source>
        <translation>
            <numerusform>Un nom ne peut pas dépasser %n caractère.</numerusform>
            <numerusform>Un nom ne peut pas dépasser %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/term/TermStart.cpp" line="+1"/>
        <source>Name</source>
        <extracomment>The title of the message about a name that is too long.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/term/TermStart.cpp" line="+4"/>
        <source>Invalid name.</source>
        <translation>Nom invalide.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/term/TermStart.cpp" line="+1"/>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
</context>
<context>
    <name>frmPolice</name>
    <message>
        <location filename="../src/encounters/frmPolice.cpp" line="+14"/>
        <source>Police chase</source>
        <translation>Course-poursuite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Run</source>
        <translation>&amp;Fuir</translation>
    </message>
</context>
<context>
    <name>frmScoreBoard</name>
    <message>
        <location filename="../src/challenge/frmScoreBoard.cpp" line="+19"/>
        <source>Score Board</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A score board plays each challenge&apos;s record it is sent through the rules and ranks the results on the same code. Leave the address empty to send nothing.</source>
        <translation>Un tableau des scores rejoue selon les règles chaque enregistrement de défi qu&apos;il reçoit et classe les résultats d&apos;un même code. Sans adresse, rien n&apos;est envoyé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board &amp;address:</source>
        <translation>&amp;Adresse du tableau :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score board address</source>
        <translation>Adresse du tableau des scores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>An address starts with http:// or https:// and names a host.</source>
        <translation>Une adresse commence par http:// ou https:// et nomme un hôte.</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <location filename="../src/scores/frmScores.cpp" line="+71"/>
        <location line="+13"/>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmSell</name>
    <message>
        <location filename="../src/trade/frmSell.cpp" line="+12"/>
        <source>Sell</source>
        <translation>Vendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter how many would you like to sell</source>
        <translation>Combien veux-tu en vendre&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sell</source>
        <translation>&amp;Vendre</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Price</source>
        <translation>Prix</translation>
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
        <translation>Envoyer mon résultat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record of this game goes to the score board, which plays it through the rules before the result stands there.</source>
        <translation>L&apos;enregistrement de cette partie part vers le tableau des scores, qui le rejoue selon les règles avant d&apos;y inscrire le résultat.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sent &amp;to:</source>
        <translation>&amp;Destination :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decisions:</source>
        <translation>Décisions :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record&apos;s size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>J E U   D E   C O M M E R C E</translation>
    </message>
</context>
<context>
    <name>frmSteal</name>
    <message>
        <location filename="../src/trade/frmSteal.cpp" line="+13"/>
        <source>Steal</source>
        <translation>Voler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stealing items is a risk. If you steel an item you may  get caught and you will have to pay large fines. How many items do you want to steal?</source>
        <translation>Voler, c&apos;est risqué. Si tu te fais prendre, tu devras payer de grosses amendes. Combien d&apos;articles veux-tu voler&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Steal</source>
        <translation>&amp;Voler</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Worth</source>
        <extracomment>Captions of the figures: what one unit is worth, and the units asked for in all.</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In all</source>
        <translation>En tout</translation>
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
        <translation>Armes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Weapon</source>
        <translation>Arme</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Items</source>
        <translation>Tes armes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;BUY</source>
        <extracomment>The weapon store&apos;s buttons are in capitals.</extracomment>
        <translation>&amp;ACHETER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to shopping basket</source>
        <translation>Mettre dans le panier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;EXIT</source>
        <translation>&amp;SORTIR</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <location filename="../src/views/frmSummary.cpp" line="+30"/>
        <source>Game Summary</source>
        <translation>Bilan de la partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cash:</source>
        <extracomment>The player&apos;s cash, as the status panel calls it.</extracomment>
        <translation>Fric&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debit:</source>
        <extracomment>The player&apos;s debt, as the status panel calls it.</extracomment>
        <translation>Prêt&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cash less debit:</source>
        <translation>Fric moins prêt&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days played:</source>
        <translation>Jours joués&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best sale:</source>
        <extracomment>The sale that made the most; the next two lines name its food and figures.</extracomment>
        <translation>Meilleure vente&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Worst sale:</source>
        <translation>Pire vente&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chases met:</source>
        <extracomment>How many chases (the police or a manager) the player met.</extracomment>
        <translation>Poursuites&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chases won:</source>
        <extracomment>Chases ended by shooting the manager or the last cop.</extracomment>
        <translation>Poursuites gagnées&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chases escaped:</source>
        <extracomment>Chases ended by running away or being let off.</extracomment>
        <translation>Fuites réussies&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best sale&apos;s prices</source>
        <translation>Prix de la meilleure vente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best sale&apos;s gain</source>
        <translation>Gain de la meilleure vente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst sale&apos;s prices</source>
        <translation>Prix de la pire vente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst sale&apos;s gain</source>
        <translation>Gain de la pire vente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Acheté %1, vendu %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Made %1</source>
        <extracomment>What a sale made over what its units had cost.</extracomment>
        <translation>Gain&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost %1</source>
        <extracomment>What a sale lost against what its units had cost.</extracomment>
        <translation>Perte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>None</source>
        <extracomment>Instead of a sale: no food was sold (or only once, for the worst sale).</extracomment>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>frmWatch</name>
    <message>
        <location filename="../src/views/frmWatch.cpp" line="+39"/>
        <source>Watch a Game</source>
        <translation>Regarder une partie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The record holds no decisions to watch.</source>
        <translation>L’enregistrement ne contient aucune décision à regarder.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1, challenge %2</source>
        <extracomment>Who played the watched game, and on which challenge&apos;s market: &quot;Robyn, challenge 3HGU-RRFT&quot;.</extracomment>
        <translation>%1, défi %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Supermarket Items:</source>
        <translation>Au supermarché :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their Items</source>
        <translation>Sa marchandise</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+94"/>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>&amp;Step</source>
        <translation>Ét&amp;ape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;lower</source>
        <translation>Plus l&amp;ent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Faster</source>
        <translation>Plus &amp;vite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Price C&amp;hart</source>
        <translation>&amp;Graphique des prix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One decision (Right arrow or N)</source>
        <translation>Une décision (flèche droite ou N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play or pause (Space)</source>
        <translation>Lecture ou pause (Espace)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster (+)</source>
        <translation>Plus vite (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower (-)</source>
        <translation>Plus lent (-)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Step %1 was refused by the rules.</source>
        <translation>L’étape %1 a été refusée par les règles.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The game ended: a score of %1 after 1 day.</source>
        <translation>La partie est terminée : un score de %1 après 1 jour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game ended: a score of %1 after %2 days.</source>
        <translation>La partie est terminée : un score de %1 après %2 jours.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The record stops here, on day %1, before the game&apos;s end.</source>
        <translation>L’enregistrement s’arrête ici, le jour %1, avant la fin de la partie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 step a second</source>
        <translation>1 étape par seconde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 steps a second</source>
        <translation>%1 étapes par seconde</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step 0 of %1: the game begins.</source>
        <extracomment>Before the first step of a watched game; %1 is how many steps the record holds.</extracomment>
        <translation>Étape 0 sur %1 : la partie commence.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Step %1 of %2: %3</source>
        <extracomment>&quot;Step 12 of 340: buy 12 Apricots&quot;.</extracomment>
        <translation>Étape %1 sur %2 : %3</translation>
    </message>
</context>
</TS>
