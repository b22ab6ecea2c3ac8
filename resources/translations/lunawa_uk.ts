<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Lunawa jest udostępniany bezpłatnie (freeware).
Wolno go kopiować i rozpowszechniać bez opłat,
wyłącznie w niezmienionej postaci.

Program jest przeznaczony do nauczania fizyki
w szkołach oraz do samodzielnej nauki.

Program jest dostarczany bez żadnej gwarancji; autorzy
nie odpowiadają za skutki jego używania.
Prawa autorskie: © Autorzy programu Lunawa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Opis programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zjawisko fotoelektryczne zewnętrzne polega na emisji elektronów z powierzchni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ciała stałego pod wpływem padającego na nie promieniowania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program umożliwia zapoznanie się z podstawowymi właściwościami </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zjawiska fotoelektrycznego zewnętrznego </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przy użyciu układu pomiarowego z fotokomórką.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W fotokomórce światło pada na metalową płytkę K (katodę) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i uwalnia z niej elektrony, które nazywamy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fotoelektronami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotoelektrony są rejestrowane jako prąd elektryczny płynący między płytką K </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oraz elektrodą zbierającą A (anodą) przy przyłożonym napięciu U.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W programie, za pomocą odpowiednich </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>można zmieniać natężenie światła, jego częstotliwość (w zakresie widzialnym i nadfiolecie) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oraz przyłożone między elektrody napięcie U. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obserwując zależność fotoprądu od tych parametrów, można zauważyć, że: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Napięcie hamujące fotoelektrony, a tym samym ich maksymalna </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energia kinetyczna NIE zależy od natężenia światła;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Istnieje liniowa zależność pomiędzy napięciem hamowania, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a częstotliwością promieniowania;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Istnieje graniczna częstotliwość promieniowania, poniżej której nie obserwuje się zjawiska fotoelektrycznego, niezależnie od natężenia światła.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Właściwości te wyjaśniło dopiero nowe, rewolucyjne założenie, że energia wiązki światła rozchodzi się w przestrzeni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w skończonych porcjach (kwantach) energii, zwanych fotonami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Więcej o zjawisku fotoelektrycznym można dowiedzieć się z wykładów fizyki dostępnych na stronie internetowej </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source> V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>·10^14 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lampa oświetla katodę K, elektrony lecą do anody A; obwód z potencjometrem, woltomierzem i miliamperomierzem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lampa nie świeci. Z katody nie wylatują elektrony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lampa świeci z natężeniem %1 %, długość fali %2 nm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Z katody nie wylatują elektrony: częstotliwość światła jest mniejsza od granicznej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Z katody wylatują elektrony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Przy napięciu %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wszystkie docierają do anody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>część zawraca, najszybsze docierają do anody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wszystkie zawracają przed anodą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące napięcie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prąd jest równy zeru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prąd wynosi %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Napięcie hamowania: %1, przy nim prąd spada do 1 % nasycenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Poniżej częstotliwości granicznej prąd nie płynie przy żadnym napięciu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Prąd nasycenia: %1 (1 to nasycenie przy natężeniu 100 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maksymalna energia kinetyczna fotoelektronów w funkcji częstotliwości światła; czerwony punkt to bieżąca częstotliwość.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Przy częstotliwości %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kmax = %1 eV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elektrony nie wychodzą z katody, Kmax = 0 eV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Częstotliwość graniczna: %1, poniżej niej żaden elektron nie wychodzi z katody (praca wyjścia %2 eV).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włącz oświetlenie ustawiając 
odpowiednie natężenie światła !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pauza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kontynuacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ko&amp;niec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opis programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O p&amp;rogramie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotokomórka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charakterystyka prądowo-napięciowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia kinetyczna a częstotliwość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natężenie światła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Długość fali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natężenie światła =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 10^14 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-2 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napięcie =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plots</name>
    <message>
        <source>U[V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f [10^14 Hz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kmax [eV]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lunawa::FixedDialog</name>
    <message>
        <source>Freeware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
