<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie</source>
        <translation>About Lunawa</translation>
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
        <translation>Lunawa is free of charge (freeware).
It may be copied and passed on without a fee,
but only in unchanged form.

The program is meant for teaching physics
at school and for self-study.

The program comes without any warranty; its authors
are not liable for the consequences of its use.
Copyright: © The Lunawa authors.</translation>
    </message>
</context>
<context>
    <name>Cathodes</name>
    <message>
        <source>standardowa</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>cez</source>
        <translation>caesium</translation>
    </message>
    <message>
        <source>rubid</source>
        <translation>rubidium</translation>
    </message>
    <message>
        <source>potas</source>
        <translation>potassium</translation>
    </message>
    <message>
        <source>sód</source>
        <translation>sodium</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barium</translation>
    </message>
    <message>
        <source>wapń</source>
        <translation>calcium</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>lithium</translation>
    </message>
    <message>
        <source>cynk</source>
        <translation>zinc</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1 eV</translation>
    </message>
    <message>
        <source>%1, W = %2</source>
        <translation>%1, W = %2</translation>
    </message>
    <message>
        <source>%1 (%2), W = %3</source>
        <translation>%1 (%2), W = %3</translation>
    </message>
    <message>
        <source>Nieznana…</source>
        <translation>Unknown…</translation>
    </message>
    <message>
        <source>nieznana (%1)</source>
        <translation>unknown (%1)</translation>
    </message>
    <message>
        <source>%1, kod %2</source>
        <translation>%1, code %2</translation>
    </message>
    <message>
        <source>Katoda: %1</source>
        <translation>Cathode: %1</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Nieznana katoda</source>
        <translation>Unknown cathode</translation>
    </message>
    <message>
        <source>Wpisz kod katody od nauczyciela, na przykład K7QX:</source>
        <translation>Type the cathode&apos;s code from your teacher, for example K7QX:</translation>
    </message>
    <message>
        <source>„%1” nie jest kodem katody. Sprawdź kod u nauczyciela: cztery znaki, na przykład K7QX.</source>
        <translation>“%1” is not a cathode code. Check the code with your teacher: four characters, for example K7QX.</translation>
    </message>
</context>
<context>
    <name>CodeSheets</name>
    <message>
        <source>strona %1 z %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Lunawa: kod katody</source>
        <translation>Lunawa: cathode code</translation>
    </message>
    <message>
        <source>„Pomiary” → Katoda → %1</source>
        <translation>“Measurements” → Cathode → %1</translation>
    </message>
    <message>
        <source>Klucz kodów katod: tylko dla nauczyciela</source>
        <translation>Key to the cathode codes: for the teacher only</translation>
    </message>
    <message>
        <source>%1 · kodów: %2 · %3</source>
        <translation>%1 · codes: %2 · %3</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>DataTables</name>
    <message>
        <source>↑ zwiększ U</source>
        <translation>↑ raise U</translation>
    </message>
    <message>
        <source>↓ zmniejsz U</source>
        <translation>↓ lower U</translation>
    </message>
    <message>
        <source>brak emisji</source>
        <translation>no emission</translation>
    </message>
    <message>
        <source>Przy tym napięciu prąd już nie płynie: napięcie hamowania jest wyższe o więcej niż jeden krok suwaka.</source>
        <translation>At this voltage no current flows any more: the stopping voltage is higher by more than one step of the slider.</translation>
    </message>
    <message>
        <source>Przy tym napięciu prąd jeszcze płynie: napięcie hamowania jest niższe o więcej niż jeden krok suwaka.</source>
        <translation>At this voltage current still flows: the stopping voltage is lower by more than one step of the slider.</translation>
    </message>
    <message>
        <source>Częstotliwość światła jest mniejsza od granicznej: elektrony nie wychodzą z katody przy żadnym napięciu.</source>
        <translation>The frequency of the light is below the threshold frequency: no electrons leave the cathode at any voltage.</translation>
    </message>
    <message>
        <source>λ [nm]</source>
        <translation>λ [nm]</translation>
    </message>
    <message>
        <source>f [10^14 Hz]</source>
        <translation>f [10^14 Hz]</translation>
    </message>
    <message>
        <source>U [V]</source>
        <translation>U [V]</translation>
    </message>
    <message>
        <source>I [j.u.]</source>
        <translation>I [a.u.]</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>λ = %1 nm</source>
        <translation>λ = %1 nm</translation>
    </message>
    <message>
        <source>natężenie światła = %1 %</source>
        <translation>light intensity = %1 %</translation>
    </message>
    <message>
        <source>I w punkcie pracy [j.u.]</source>
        <translation>I at the operating point [a.u.]</translation>
    </message>
    <message>
        <source>Kmax [eV]</source>
        <translation>Kmax [eV]</translation>
    </message>
    <message>
        <source>Kmax przy obecnej częstotliwości [eV]</source>
        <translation>Kmax at the present frequency [eV]</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Go to the web page</translation>
    </message>
    <message>
        <source>Zjawisko fotoelektryczne zewnętrzne polega na emisji elektronów z powierzchni </source>
        <translation>The external photoelectric effect is the emission of electrons from the surface </translation>
    </message>
    <message>
        <source>ciała stałego pod wpływem padającego na nie promieniowania.</source>
        <translation>of a solid when radiation falls on it.</translation>
    </message>
    <message>
        <source>Program umożliwia zapoznanie się z podstawowymi właściwościami </source>
        <translation>The program lets you get to know the basic properties </translation>
    </message>
    <message>
        <source>zjawiska fotoelektrycznego zewnętrznego </source>
        <translation>of the external photoelectric effect </translation>
    </message>
    <message>
        <source>przy użyciu układu pomiarowego z fotokomórką.</source>
        <translation>with a measuring circuit that contains a photocell.</translation>
    </message>
    <message>
        <source>W fotokomórce światło pada na metalową płytkę K (katodę) </source>
        <translation>In the photocell, light falls on a metal plate K (the cathode) </translation>
    </message>
    <message>
        <source>i uwalnia z niej elektrony, które nazywamy </source>
        <translation>and frees electrons from it; we call them </translation>
    </message>
    <message>
        <source>fotoelektronami</source>
        <translation>photoelectrons</translation>
    </message>
    <message>
        <source>Fotoelektrony są rejestrowane jako prąd elektryczny płynący między płytką K </source>
        <translation>The photoelectrons are detected as an electric current flowing between the plate K </translation>
    </message>
    <message>
        <source>oraz elektrodą zbierającą A (anodą) przy przyłożonym napięciu U.</source>
        <translation>and the collecting electrode A (the anode) when a voltage U is applied between them.</translation>
    </message>
    <message>
        <source>W programie, za pomocą odpowiednich </source>
        <translation>In the program, the </translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation>sliders </translation>
    </message>
    <message>
        <source>można zmieniać natężenie światła, jego częstotliwość (w zakresie widzialnym i nadfiolecie) </source>
        <translation>change the intensity of the light, its frequency (in the visible and the ultraviolet range) </translation>
    </message>
    <message>
        <source>oraz przyłożone między elektrody napięcie U. </source>
        <translation>and the voltage U applied between the electrodes. </translation>
    </message>
    <message>
        <source>Obserwując zależność fotoprądu od tych parametrów, można zauważyć, że: </source>
        <translation>Watching how the photocurrent depends on these quantities, you can notice that: </translation>
    </message>
    <message>
        <source>1. Napięcie hamujące fotoelektrony, a tym samym ich maksymalna </source>
        <translation>1. The stopping voltage of the photoelectrons, and so their maximum </translation>
    </message>
    <message>
        <source>energia kinetyczna NIE zależy od natężenia światła;</source>
        <translation>kinetic energy, does NOT depend on the intensity of the light;</translation>
    </message>
    <message>
        <source>2. Istnieje liniowa zależność pomiędzy napięciem hamowania, </source>
        <translation>2. There is a linear relation between the stopping voltage </translation>
    </message>
    <message>
        <source>a częstotliwością promieniowania;</source>
        <translation>and the frequency of the radiation;</translation>
    </message>
    <message>
        <source>Istnieje graniczna częstotliwość promieniowania, poniżej której nie obserwuje się zjawiska fotoelektrycznego, niezależnie od natężenia światła.</source>
        <translation>There is a threshold frequency of the radiation below which no photoelectric effect is observed, however intense the light.</translation>
    </message>
    <message>
        <source>Właściwości te wyjaśniło dopiero nowe, rewolucyjne założenie, że energia wiązki światła rozchodzi się w przestrzeni </source>
        <translation>Only a new, revolutionary assumption could explain these properties: the energy of a beam of light travels through space </translation>
    </message>
    <message>
        <source>w skończonych porcjach (kwantach) energii, zwanych fotonami</source>
        <translation>in finite portions (quanta) of energy, called photons</translation>
    </message>
    <message>
        <source>Więcej o zjawisku fotoelektrycznym można dowiedzieć się z wykładów fizyki dostępnych na stronie internetowej </source>
        <translation>You can learn more about the photoelectric effect from the physics lectures on the web page </translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>·10^14 Hz</source>
        <translation>·10^14 Hz</translation>
    </message>
    <message>
        <source>Lampa oświetla katodę K, elektrony lecą do anody A; obwód z potencjometrem, woltomierzem i miliamperomierzem.</source>
        <translation>A lamp lights the cathode K, electrons fly to the anode A; a circuit with a potentiometer, a voltmeter and a milliammeter.</translation>
    </message>
    <message>
        <source> Lampa nie świeci. Z katody nie wylatują elektrony.</source>
        <translation> The lamp is off. No electrons leave the cathode.</translation>
    </message>
    <message>
        <source> Lampa świeci z natężeniem %1 %, długość fali %2 nm.</source>
        <translation> The lamp shines at %1 % intensity, with a wavelength of %2 nm.</translation>
    </message>
    <message>
        <source> Z katody nie wylatują elektrony: częstotliwość światła jest mniejsza od granicznej.</source>
        <translation> No electrons leave the cathode: the frequency of the light is below the threshold frequency.</translation>
    </message>
    <message>
        <source> Z katody wylatują elektrony.</source>
        <translation> Electrons leave the cathode.</translation>
    </message>
    <message>
        <source> Przy napięciu %1 </source>
        <translation> At a voltage of %1 </translation>
    </message>
    <message>
        <source>wszystkie docierają do anody.</source>
        <translation>all of them reach the anode.</translation>
    </message>
    <message>
        <source>część zawraca, najszybsze docierają do anody.</source>
        <translation>some turn back, the fastest reach the anode.</translation>
    </message>
    <message>
        <source>wszystkie zawracają przed anodą.</source>
        <translation>all of them turn back before reaching the anode.</translation>
    </message>
    <message>
        <source>Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące napięcie.</source>
        <translation>Photocurrent I against voltage U; the red dot is the present voltage.</translation>
    </message>
    <message>
        <source>prąd jest równy zeru.</source>
        <translation>the current is zero.</translation>
    </message>
    <message>
        <source>prąd wynosi %1.</source>
        <translation>the current is %1.</translation>
    </message>
    <message>
        <source> Napięcie hamowania: %1, przy nim prąd spada do 1 % nasycenia.</source>
        <translation> Stopping voltage: %1, at which the current falls to 1 % of the saturation current.</translation>
    </message>
    <message>
        <source> Poniżej częstotliwości granicznej prąd nie płynie przy żadnym napięciu.</source>
        <translation> Below the threshold frequency no current flows at any voltage.</translation>
    </message>
    <message>
        <source> Prąd nasycenia: %1 (1 to nasycenie przy natężeniu 100 %).</source>
        <translation> Saturation current: %1 (1 is the saturation current at 100 % intensity).</translation>
    </message>
    <message>
        <source>Maksymalna energia kinetyczna fotoelektronów w funkcji częstotliwości światła; czerwony punkt to bieżąca częstotliwość.</source>
        <translation>Maximum kinetic energy of the photoelectrons against the frequency of the light; the red dot is the present frequency.</translation>
    </message>
    <message>
        <source> Przy częstotliwości %1 </source>
        <translation> At a frequency of %1 </translation>
    </message>
    <message>
        <source>Kmax = %1 eV.</source>
        <translation>Kmax = %1 eV.</translation>
    </message>
    <message>
        <source>elektrony nie wychodzą z katody, Kmax = 0 eV.</source>
        <translation>no electrons leave the cathode, Kmax = 0 eV.</translation>
    </message>
    <message>
        <source> Częstotliwość graniczna: %1, poniżej niej żaden elektron nie wychodzi z katody (praca wyjścia %2 eV).</source>
        <translation> Threshold frequency: %1, below which no electron leaves the cathode (work function %2 eV).</translation>
    </message>
    <message>
        <source>·10^-34 J·s</source>
        <translation>·10^-34 J·s</translation>
    </message>
    <message>
        <source> eV</source>
        <translation> eV</translation>
    </message>
    <message>
        <source>Energia kinetyczna Kmax = -eU w funkcji częstotliwości dla zapisanych pomiarów, z prostą dopasowaną do punktów.</source>
        <translation>Kinetic energy Kmax = -eU against frequency for the recorded measurements, with the line fitted to the points.</translation>
    </message>
    <message>
        <source> Liczba pomiarów: %1.</source>
        <translation> Number of measurements: %1.</translation>
    </message>
    <message>
        <source> Prosta wymaga pomiarów przy co najmniej dwóch różnych długościach fali.</source>
        <translation> The line needs measurements at two or more different wavelengths.</translation>
    </message>
    <message>
        <source> Prosta: stała Plancka h = %1, praca wyjścia W = %2, częstotliwość graniczna %3.</source>
        <translation> The line: Planck&apos;s constant h = %1, work function W = %2, threshold frequency %3.</translation>
    </message>
    <message>
        <source>Z katody zaczęły wylatywać elektrony: częstotliwość światła przekroczyła graniczną.</source>
        <translation>Electrons have started to leave the cathode: the frequency of the light has risen above the threshold.</translation>
    </message>
    <message>
        <source>Z katody przestały wylatywać elektrony: częstotliwość światła spadła poniżej granicznej.</source>
        <translation>Electrons no longer leave the cathode: the frequency of the light has fallen below the threshold.</translation>
    </message>
    <message>
        <source>Prąd spadł do zera.</source>
        <translation>The current has fallen to zero.</translation>
    </message>
    <message>
        <source>Prąd osiągnął nasycenie.</source>
        <translation>The current has reached saturation.</translation>
    </message>
    <message>
        <source> Katoda jest nieznana, więc wykres nie pokazuje prostej.</source>
        <translation> The cathode is unknown, so the plot does not show the line.</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>lunawa: brak ekranu (nie ustawiono zmiennej %1) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: the window cannot be opened: %1 is not set. Start the program in a graphical session or with QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (nie ustawiono zmiennej %1 ani %2) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: the window cannot be opened: neither %1 nor %2 is set. Start the program in a graphical session or with QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (serwer X DISPLAY=%1 nie odpowiada) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: the window cannot be opened: the X server DISPLAY=%1 does not answer. Start the program in a graphical session or with QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (serwer Wayland WAYLAND_DISPLAY=%1 nie odpowiada) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: the window cannot be opened: the Wayland compositor WAYLAND_DISPLAY=%1 does not answer. Start the program in a graphical session or with QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (serwer X DISPLAY=%1 ani serwer Wayland WAYLAND_DISPLAY=%2 nie odpowiada) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: the window cannot be opened: neither the X server DISPLAY=%1 nor the Wayland compositor WAYLAND_DISPLAY=%2 answers. Start the program in a graphical session or with QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: nie można uruchomić programu ponownie</source>
        <translation>lunawa: the program cannot start itself again.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%1”.</source>
        <translation>The file “%1” was not saved.</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Kopiuj obraz</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>&amp;Zapisz obraz…</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <source>Kopiuj &amp;dane</source>
        <translation>Copy &amp;data</translation>
    </message>
    <message>
        <source>Zapisz d&amp;ane…</source>
        <translation>Save d&amp;ata…</translation>
    </message>
    <message>
        <source>&amp;Gęstość:</source>
        <translation>&amp;Density:</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 px)</source>
        <translation>%1× (%2 × %3 px)</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Dysk z folderem „%1” jest tylko do odczytu.</source>
        <translation>The disk with the folder “%1” is read-only.</translation>
    </message>
    <message>
        <source>Folder „%1” nie istnieje.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1” nie jest folderem.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>„%1” jest folderem, nie plikiem.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>Plik „%1” jest tylko do odczytu.</source>
        <translation>The file “%1” is read-only.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zapisu w folderze „%1”.</source>
        <translation>You have no permission to write in the folder “%1”.</translation>
    </message>
    <message>
        <source>Na dysku z folderem „%1” zabrakło miejsca.</source>
        <translation>The disk with the folder “%1” is full.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1” (%2).</source>
        <translation>The file “%1” could not be saved (%2).</translation>
    </message>
</context>
<context>
    <name>LabBook</name>
    <message>
        <source>Nie udało się odczytać zapisanych pomiarów. Plik przeniesiono do „%1”, a tabela pomiarów jest pusta.</source>
        <translation>The saved measurements could not be read. The file was moved to “%1”, and the table of measurements is empty.</translation>
    </message>
    <message>
        <source>Pomiary nie są zapisywane. %1</source>
        <translation>The measurements are not being saved. %1</translation>
    </message>
    <message>
        <source>dopisanie pomiaru</source>
        <translation>recording a reading</translation>
    </message>
    <message>
        <source>usunięcie pomiaru</source>
        <translation>removing a reading</translation>
    </message>
    <message>
        <source>usunięcie pomiarów</source>
        <translation>removing readings</translation>
    </message>
    <message>
        <source>wyczyszczenie tabeli</source>
        <translation>clearing the table</translation>
    </message>
    <message>
        <source>zmiana katody</source>
        <translation>changing the cathode</translation>
    </message>
    <message>
        <source>włączenie pomiaru do dopasowania</source>
        <translation>taking a reading into the fit</translation>
    </message>
    <message>
        <source>wyłączenie pomiaru z dopasowania</source>
        <translation>leaving a reading out of the fit</translation>
    </message>
</context>
<context>
    <name>LabHelpDialog</name>
    <message>
        <source>Pomoc: pomiary</source>
        <translation>Help: measurements</translation>
    </message>
    <message>
        <source>Pomoc do ćwiczenia</source>
        <translation>Help for the exercise</translation>
    </message>
    <message>
        <source>Ćwiczenie: stała Plancka i praca wyjścia</source>
        <translation>Exercise: Planck&apos;s constant and the work function</translation>
    </message>
    <message>
        <source>Cel</source>
        <translation>The aim</translation>
    </message>
    <message>
        <source>Przy kilku długościach fali znajdź napięcie hamowania U0, przy którym prąd fotoelektryczny spada do zera. Najszybsze elektrony mają wtedy energię Kmax = e·|U0|, a z prostej Kmax = h·f − W przez punkty odczytasz stałą Plancka h i pracę wyjścia W katody.</source>
        <translation>At several wavelengths, find the stopping voltage U0 at which the photocurrent falls to zero. The fastest electrons then have the energy Kmax = e·|U0|, and the line Kmax = h·f − W through the points gives Planck&apos;s constant h and the cathode&apos;s work function W.</translation>
    </message>
    <message>
        <source>Napięcie hamowania</source>
        <translation>The stopping voltage</translation>
    </message>
    <message>
        <source>Ustaw natężenie światła i długość fali. Zmniejszaj napięcie od zera krok po kroku (0,05 V), patrząc na wskazanie miliamperomierza „I = …” nad tabelą. Pierwsze napięcie, przy którym wskazanie jest zerem, to napięcie hamowania z dokładnością do jednego kroku suwaka. Dopisz pomiar (Ctrl+D). Powtórz to przy pięciu długościach fali, od 350 nm do granicy fotoefektu.</source>
        <translation>Set the light&apos;s intensity and wavelength. Lower the voltage from zero one step (0.05 V) at a time, watching the milliammeter&apos;s reading “I = …” above the table. The first voltage at which the reading is zero is the stopping voltage, to one step of the slider. Record the reading (Ctrl+D). Repeat this at five wavelengths, from 350 nm to the photoelectric threshold.</translation>
    </message>
    <message>
        <source>Oznaczenia w tabeli</source>
        <translation>The table&apos;s marks</translation>
    </message>
    <message>
        <source>Pomiar, którego napięcie leży dalej niż jeden krok od napięcia hamowania, ma w kolumnie „Uwagi” wskazówkę „↑ zwiększ U” albo „↓ zmniejsz U”, a na wykresie jest pustym kółkiem. „brak emisji” znaczy, że częstotliwość światła jest mniejsza od granicznej. Pomiar bez zaznaczenia „w dopasowaniu” zostaje w tabeli, ale nie liczy się do wyniku; na wykresie jest szary.</source>
        <translation>A reading whose voltage lies more than one step from the stopping voltage has a hint in the “Notes” column, “↑ raise U” or “↓ lower U”, and is a hollow circle on the plot. “no emission” means that the light&apos;s frequency is below the threshold. A reading without the “in the fit” tick stays in the table but does not count in the result; it is grey on the plot.</translation>
    </message>
    <message>
        <source>Dopasowanie i niepewności</source>
        <translation>The fit and its uncertainties</translation>
    </message>
    <message>
        <source>Prostą dopasowuje metoda najmniejszych kwadratów: jej nachylenie to h, a przecięcie z osią energii to −W; częstotliwość graniczna f0 = W/h. Niepewności standardowe są podane od trzech pomiarów. Pochodzą z rozrzutu punktów wokół prostej albo, gdy punkty leżą na niej dokładniej, z rozdzielczości suwaka napięcia, 0,05 V/√12; podpis pod wynikami mówi, skąd. Każdy odczyt leży do jednego kroku za napięciem hamowania, więc W wychodzi zwykle trochę za małe, o kilka setnych elektronowolta.</source>
        <translation>The line is fitted by least squares: its slope is h, and where it meets the energy axis is −W; the threshold frequency is f0 = W/h. Standard uncertainties are given from three readings on. They come from the scatter of the points about the line or, where the points lie on it more closely, from the voltage slider&apos;s resolution, 0.05 V/√12; the note under the results says which. Each reading lies up to one step past the stopping voltage, so W usually comes out a little low, by a few hundredths of an electronvolt.</translation>
    </message>
    <message>
        <source>Kody katod</source>
        <translation>Cathode codes</translation>
    </message>
    <message>
        <source>Nauczyciel może dać kod katody, na przykład K7QX. Wybierz „Nieznana…” w polu „Katoda” i wpisz kod; błędny kod zostaje w okienku do poprawienia. Metal pozostaje ukryty: zmierz W i porównaj z pracami wyjścia metali. „Pokaż katodę” odsłania metal po pytaniu.</source>
        <translation>Your teacher may give you a cathode code, for example K7QX. Choose “Unknown…” under “Cathode” and type the code; a mistyped code stays in the box to be mended. The metal stays hidden: measure W and compare it with the metals&apos; work functions. “Show cathode” reveals the metal after asking.</translation>
    </message>
    <message>
        <source>Cofanie</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z cofa dopisanie i usunięcie pomiaru, wyczyszczenie tabeli, zmianę katody i zaznaczenie „w dopasowaniu”; Ctrl+Shift+Z przywraca cofniętą zmianę. Tabela jest zapisywana po każdej zmianie i po każdym cofnięciu.</source>
        <translation>Ctrl+Z undoes recording and removing a reading, clearing the table, a change of cathode and the “in the fit” tick; Ctrl+Shift+Z redoes what was undone. The table is saved after every change and every undo.</translation>
    </message>
</context>
<context>
    <name>LabTexts</name>
    <message>
        <source>I = %1</source>
        <translation>I = %1</translation>
    </message>
    <message>
        <source>Natężenie prądu: %1 jednostki umownej</source>
        <translation>Current: %1 arbitrary units</translation>
    </message>
    <message>
        <source>Niepewności pojawią się od trzech pomiarów.</source>
        <translation>The uncertainties appear from three readings on.</translation>
    </message>
    <message>
        <source>Niepewności standardowe z rozdzielczości suwaka napięcia (%1 V/√12): punkty leżą na prostej dokładniej, niż pozwala ją odczytać.</source>
        <translation>The uncertainties come from the voltage slider&apos;s resolution, %1 V/√12: the points lie on the line more closely than the slider can read it.</translation>
    </message>
    <message>
        <source>Niepewności standardowe z rozrzutu punktów wokół prostej.</source>
        <translation>The uncertainties come from the scatter of the points about the line.</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>&amp;Dopisz pomiar</source>
        <translation>&amp;Record measurement</translation>
    </message>
    <message>
        <source>Dopisuje do tabeli pomiar przy obecnych ustawieniach (%1)</source>
        <translation>Adds a measurement at the present settings to the table (%1)</translation>
    </message>
    <message>
        <source>&amp;Usuń pomiar</source>
        <translation>&amp;Delete measurement</translation>
    </message>
    <message>
        <source>&amp;Wyczyść</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopiuje tabelę do schowka; wkleja się do komórek arkusza</source>
        <translation>Copies the table to the clipboard; it pastes into the cells of a spreadsheet</translation>
    </message>
    <message>
        <source>&amp;Zapisz…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Zapisuje tabelę w pliku CSV</source>
        <translation>Saves the table in a CSV file</translation>
    </message>
    <message>
        <source>Tabela pomiarów</source>
        <translation>Table of measurements</translation>
    </message>
    <message>
        <source>Wykres dopasowania</source>
        <translation>Plot of the fitted line</translation>
    </message>
    <message>
        <source>dopasowanie</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>Stała Plancka:</source>
        <translation>Planck&apos;s constant:</translation>
    </message>
    <message>
        <source>Praca wyjścia:</source>
        <translation>Work function:</translation>
    </message>
    <message>
        <source>Częstotliwość graniczna:</source>
        <translation>Threshold frequency:</translation>
    </message>
    <message>
        <source>Dopisz pomiary przy co najmniej dwóch różnych długościach fali: przy każdej ustaw napięcie, przy którym prąd spada do zera.</source>
        <translation>Record measurements at two or more different wavelengths: at each, set the voltage at which the current falls to zero.</translation>
    </message>
    <message>
        <source>h = %1</source>
        <translation>h = %1</translation>
    </message>
    <message>
        <source>W = %1</source>
        <translation>W = %1</translation>
    </message>
    <message>
        <source>f0 = %1</source>
        <translation>f0 = %1</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Usunąć wszystkie pomiary z tabeli (%1)?</source>
        <translation>Delete all measurements from the table (%1)?</translation>
    </message>
    <message>
        <source>pomiary</source>
        <translation>measurements</translation>
    </message>
    <message>
        <source>K&amp;atoda:</source>
        <translation>Ca&amp;thode:</translation>
    </message>
    <message>
        <source>&amp;Pokaż katodę</source>
        <translation>Sho&amp;w cathode</translation>
    </message>
    <message>
        <source>Pokazuje metal nieznanej katody i jego pracę wyjścia</source>
        <translation>Shows the metal of the unknown cathode and its work function</translation>
    </message>
    <message>
        <source>Katoda</source>
        <translation>Cathode</translation>
    </message>
    <message>
        <source>Pomiary należą do obecnej katody. Zmienić katodę i zacząć nową serię? Pomiary z tabeli (%1) zostaną usunięte.</source>
        <translation>The measurements belong to the present cathode. Change the cathode and start a new series? The measurements in the table (%1) will be deleted.</translation>
    </message>
    <message>
        <source>Pokaż katodę</source>
        <translation>Show cathode</translation>
    </message>
    <message>
        <source>Pokazać metal katody i jego pracę wyjścia? Pomiary zostają w tabeli.</source>
        <translation>Show the cathode&apos;s metal and its work function? The measurements stay in the table.</translation>
    </message>
    <message>
        <source>W = %1 (katoda: %2)</source>
        <translation>W = %1 (cathode: %2)</translation>
    </message>
    <message>
        <source>&amp;Raport…</source>
        <translation>Re&amp;port…</translation>
    </message>
    <message>
        <source>Sprawozdanie na jednej stronie A4: do druku albo w pliku PDF (%1)</source>
        <translation>A report on one A4 page: to print or as a PDF file (%1)</translation>
    </message>
    <message>
        <source>Kody dla k&amp;lasy…</source>
        <translation>Class c&amp;odes…</translation>
    </message>
    <message>
        <source>Kody nieznanych katod dla uczniów, na kartkach do pocięcia, i klucz dla nauczyciela</source>
        <translation>Codes of unknown cathodes for the students, on slips to cut, and a key for the teacher</translation>
    </message>
    <message>
        <source>Sprawozdanie z pomiarów</source>
        <translation>Measurement report</translation>
    </message>
    <message>
        <source>sprawozdanie</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Sprawozdanie z tabelą, wykresem i wynikami na jednej stronie.</source>
        <translation>A report with the table, the plot and the results on one page.</translation>
    </message>
    <message>
        <source>Raport</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Kody dla klasy</source>
        <translation>Class codes</translation>
    </message>
    <message>
        <source>Ilu uczniów ma klasa? Każdy dostanie inny kod:</source>
        <translation>How many students are in the class? Each gets a different code:</translation>
    </message>
    <message>
        <source>Kody katod dla uczniów</source>
        <translation>Cathode codes for the students</translation>
    </message>
    <message>
        <source>kody-uczniowie</source>
        <translation>codes-students</translation>
    </message>
    <message>
        <source>Klucz kodów katod</source>
        <translation>Key to the cathode codes</translation>
    </message>
    <message>
        <source>klucz-kodow</source>
        <translation>codes-key</translation>
    </message>
    <message>
        <source>Kodów: %1. Kartki z kodami są dla uczniów i nie mówią, jaki to metal; klucz jest dla nauczyciela.</source>
        <translation>Codes: %1. The slips are for the students and do not say which metal it is; the key is for the teacher.</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Usunięto pomiar %1</source>
        <translation>Measurement %1 removed</translation>
    </message>
    <message>
        <source>Usunięto pomiary: %1</source>
        <translation>Measurements removed: %1</translation>
    </message>
    <message>
        <source>Tabela wyczyszczona</source>
        <translation>Table cleared</translation>
    </message>
    <message>
        <source>Tabela skopiowana do schowka</source>
        <translation>Table copied to the clipboard</translation>
    </message>
    <message>
        <source>Katoda %1</source>
        <translation>Cathode %1</translation>
    </message>
    <message>
        <source>Wskazanie miliamperomierza przy obecnych ustawieniach, tak jak zapisze je tabela</source>
        <translation>The milliammeter&apos;s reading at the present settings, as the table will record it</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Włącz oświetlenie ustawiając 
odpowiednie natężenie światła !!!</source>
        <translation>Switch the lamp on by setting 
a suitable light intensity.</translation>
    </message>
    <message>
        <source>&amp;Pauza</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Kontynuacja</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Ko&amp;niec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Opis programu</source>
        <translation>Program &amp;description</translation>
    </message>
    <message>
        <source>O p&amp;rogramie</source>
        <translation>&amp;About Lunawa</translation>
    </message>
    <message>
        <source>Fotokomórka</source>
        <translation>Photocell</translation>
    </message>
    <message>
        <source>Charakterystyka prądowo-napięciowa</source>
        <translation>Current-voltage characteristic</translation>
    </message>
    <message>
        <source>Energia kinetyczna a częstotliwość</source>
        <translation>Kinetic energy against frequency</translation>
    </message>
    <message>
        <source>Natężenie światła</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Długość fali</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Natężenie światła =</source>
        <translation>Light intensity =</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>= %1 nm</source>
        <translation>= %1 nm</translation>
    </message>
    <message>
        <source>= %1 10^14 Hz</source>
        <translation>= %1 10^14 Hz</translation>
    </message>
    <message>
        <source>-2 V</source>
        <translation>-2 V</translation>
    </message>
    <message>
        <source>2 V</source>
        <translation>2 V</translation>
    </message>
    <message>
        <source>Napięcie =</source>
        <translation>Voltage =</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>P&amp;omiary</source>
        <translation>&amp;Measurements</translation>
    </message>
    <message>
        <source>Dopisz pomiar</source>
        <translation>Record measurement</translation>
    </message>
    <message>
        <source>fotokomorka</source>
        <translation>photocell</translation>
    </message>
    <message>
        <source>charakterystyka</source>
        <translation>characteristic</translation>
    </message>
    <message>
        <source>energia</source>
        <translation>energy</translation>
    </message>
</context>
<context>
    <name>PaperDialog</name>
    <message>
        <source>%1 (stron: %2)</source>
        <translation>%1 (pages: %2)</translation>
    </message>
    <message>
        <source>P&amp;odgląd…</source>
        <translation>Pre&amp;view…</translation>
    </message>
    <message>
        <source>&amp;Drukuj…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Zapisz &amp;PDF…</source>
        <translation>Save P&amp;DF…</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukarka „%1” nie przyjęła wydruku.</source>
        <translation>The printer “%1” did not accept the job.</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Plots</name>
    <message>
        <source>U[V]</source>
        <translation>U[V]</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>f [10^14 Hz]</source>
        <translation>f [10^14 Hz]</translation>
    </message>
    <message>
        <source>Kmax [eV]</source>
        <translation>Kmax [eV]</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>ReadingsFile</name>
    <message>
        <source>Nie można utworzyć folderu „%1”.</source>
        <translation>The folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Pomiary zapisuje inne okno programu Lunawa.</source>
        <translation>Another Lunawa window is saving the measurements.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1” ani przenieść go w bezpieczne miejsce.</source>
        <translation>The file “%1” can neither be read nor moved to a safe place.</translation>
    </message>
</context>
<context>
    <name>ReadingsModel</name>
    <message>
        <source>w dopasowaniu</source>
        <translation>in the fit</translation>
    </message>
    <message>
        <source>poza dopasowaniem</source>
        <translation>out of the fit</translation>
    </message>
    <message>
        <source>Pomiar liczy się w dopasowaniu prostej; bez zaznaczenia zostaje w tabeli, ale nie w wyniku</source>
        <translation>The reading counts in the fit of the line; unticked, it stays in the table but not in the result</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasa:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Dalsze pomiary (%1) są w tabeli programu.</source>
        <translation>Further measurements (%1) are in the program’s table.</translation>
    </message>
    <message>
        <source>Za mało pomiarów do dopasowania prostej: potrzebne są pomiary przy co najmniej dwóch różnych długościach fali.</source>
        <translation>Too few measurements to fit a line: it needs measurements at two different wavelengths at least.</translation>
    </message>
    <message>
        <source>%1 (katoda: %2)</source>
        <translation>%1 (cathode: %2)</translation>
    </message>
    <message>
        <source>h różni się od %1·10^-34 J·s o %2 %.</source>
        <translation>h differs from %1·10^-34 J·s by %2 %.</translation>
    </message>
    <message>
        <source>Sprawozdanie: zjawisko fotoelektryczne zewnętrzne</source>
        <translation>Report: the external photoelectric effect</translation>
    </message>
    <message>
        <source>Prosta Kmax = h·f − W dopasowana do pomiarów:</source>
        <translation>The line Kmax = h·f − W fitted to the measurements:</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Przy kilku długościach fali światła padającego na katodę fotokomórki zmierzono napięcie hamowania U0, przy którym prąd fotoelektryczny spada do zera. Energia kinetyczna najszybszych elektronów jest wtedy równa pracy pola: Kmax = e·|U0|, a według równania Einsteina Kmax = h·f − W. Prosta dopasowana metodą najmniejszych kwadratów do punktów (f, Kmax) ma nachylenie h i przecina oś energii w −W, a częstotliwość graniczna f0 = W/h jest tam, gdzie przecina oś częstotliwości.</source>
        <translation>At several wavelengths of the light falling on the photocell’s cathode, the stopping voltage U0 was measured, at which the photocurrent falls to zero. The kinetic energy of the fastest electrons then equals the work of the field: Kmax = e·|U0|, and by Einstein’s equation Kmax = h·f − W. The line fitted by least squares to the points (f, Kmax) has the slope h and crosses the energy axis at −W, and the threshold frequency f0 = W/h is where it crosses the frequency axis.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 plus minus %2</source>
        <translation>%1 plus or minus %2</translation>
    </message>
    <message>
        <source>procent|procent|procent|procent</source>
        <extracomment>The four forms of &quot;percent&quot; after a whole number: 1, 2-4, 5 and more, 21 31 ...</extracomment>
        <translation>percent|percent|percent|percent</translation>
    </message>
    <message>
        <source>nanometr|nanometry|nanometrów|nanometrów</source>
        <extracomment>The four forms of &quot;nanometre&quot; after a whole number: 1, 2-4, 5 and more, 21 31 ...</extracomment>
        <translation>nanometre|nanometres|nanometres|nanometres</translation>
    </message>
    <message>
        <source>%1 wolta</source>
        <translation>%1 volts</translation>
    </message>
    <message>
        <source>%1, prąd równy zeru</source>
        <translation>%1, current zero</translation>
    </message>
    <message>
        <source>%1, prąd %2</source>
        <translation>%1, current %2</translation>
    </message>
    <message>
        <source>Pomiar %1: %2, %3</source>
        <translation>Measurement %1: %2, %3</translation>
    </message>
    <message>
        <source>h równe %1 razy 10 do potęgi minus 34 dżula razy sekunda</source>
        <translation>h equals %1 times 10 to the power of minus 34 joule seconds</translation>
    </message>
    <message>
        <source>W równe %1 elektronowolta</source>
        <translation>W equals %1 electronvolts</translation>
    </message>
    <message>
        <source>Częstotliwość graniczna: brak</source>
        <translation>Threshold frequency: none</translation>
    </message>
    <message>
        <source>Częstotliwość graniczna %1 razy 10 do potęgi 14 herca</source>
        <translation>Threshold frequency %1 times 10 to the power of 14 hertz</translation>
    </message>
    <message>
        <source>nieznana</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1, praca wyjścia %2 elektronowolta</source>
        <translation>%1, work function %2 electronvolts</translation>
    </message>
</context>
<context>
    <name>TeacherCommands</name>
    <message>
        <source>„%1” nie jest kodem katody.</source>
        <translation>“%1” is not a cathode code.</translation>
    </message>
    <message>
        <source>Liczba kodów musi być liczbą całkowitą od 1 do %1, a nie „%2”.</source>
        <translation>The number of codes must be a whole number from 1 to %1, not “%2”.</translation>
    </message>
    <message>
        <source>Użycie: lunawa --cathode-of KOD</source>
        <translation>Usage: lunawa --cathode-of CODE</translation>
    </message>
    <message>
        <source>Użycie: lunawa [OPCJA]
Symulacja zjawiska fotoelektrycznego zewnętrznego.

  --language KOD              język programu: pl, uk albo en
  --cathode-of KOD            metal, który kryje kod katody od nauczyciela
  --cathode-codes LICZBA      tyle różnych kodów katod, jeden w wierszu
  --cathode-codes LICZBA --key
                              kody z kluczem: kod, metal i praca wyjścia
  --help                      ten opis
  --version                   wersja programu</source>
        <translation>Usage: lunawa [OPTION]
A simulation of the external photoelectric effect.

  --language CODE             the program&apos;s language: pl, uk or en
  --cathode-of CODE           the metal a teacher&apos;s cathode code hides
  --cathode-codes NUMBER      that many different cathode codes, one a line
  --cathode-codes NUMBER --key
                              the codes with their key: code, metal and work function
  --help                      this text
  --version                   the program&apos;s version</translation>
    </message>
    <message>
        <source>Użycie: lunawa --cathode-codes LICZBA [--key]</source>
        <translation>Usage: lunawa --cathode-codes NUMBER [--key]</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>nm</source>
        <translation>nm</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Lunawa – symulacja zjawiska fotoelektrycznego zewnętrznego</source>
        <translation>Lunawa – a simulation of the external photoelectric effect</translation>
    </message>
</context>
<context>
    <name>lunawa::FixedDialog</name>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
