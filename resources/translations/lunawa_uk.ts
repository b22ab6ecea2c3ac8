<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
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
        <translation>Програма Lunawa є безкоштовною (freeware).
Її можна копіювати й поширювати безоплатно,
лише в незміненому вигляді.

Програма призначена для навчання фізики
в школах і для самостійного вивчення.

Програма постачається без жодних гарантій; автори
не відповідають за наслідки її використання.
Авторські права: © Автори програми Lunawa.</translation>
    </message>
</context>
<context>
    <name>Cathodes</name>
    <message>
        <source>standardowa</source>
        <translation>стандартний</translation>
    </message>
    <message>
        <source>cez</source>
        <translation>цезій</translation>
    </message>
    <message>
        <source>rubid</source>
        <translation>рубідій</translation>
    </message>
    <message>
        <source>potas</source>
        <translation>калій</translation>
    </message>
    <message>
        <source>sód</source>
        <translation>натрій</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>барій</translation>
    </message>
    <message>
        <source>wapń</source>
        <translation>кальцій</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>літій</translation>
    </message>
    <message>
        <source>cynk</source>
        <translation>цинк</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1 еВ</translation>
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
        <translation>Невідомий…</translation>
    </message>
    <message>
        <source>nieznana (%1)</source>
        <translation>невідомий (%1)</translation>
    </message>
    <message>
        <source>%1, kod %2</source>
        <translation>%1, код %2</translation>
    </message>
    <message>
        <source>Katoda: %1</source>
        <translation>Катод: %1</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Nieznana katoda</source>
        <translation>Невідомий катод</translation>
    </message>
    <message>
        <source>Wpisz kod katody od nauczyciela, na przykład K7QX:</source>
        <translation>Введіть код катода від учителя, наприклад K7QX:</translation>
    </message>
    <message>
        <source>„%1” nie jest kodem katody. Sprawdź kod u nauczyciela: cztery znaki, na przykład K7QX.</source>
        <translation>«%1» не є кодом катода. Перевірте код в учителя: чотири знаки, наприклад K7QX.</translation>
    </message>
</context>
<context>
    <name>CodeSheets</name>
    <message>
        <source>strona %1 z %2</source>
        <translation>сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Lunawa: kod katody</source>
        <translation>Lunawa: код катода</translation>
    </message>
    <message>
        <source>„Pomiary” → Katoda → %1</source>
        <translation>«Вимірювання» → Катод → %1</translation>
    </message>
    <message>
        <source>Klucz kodów katod: tylko dla nauczyciela</source>
        <translation>Ключ кодів катодів: лише для вчителя</translation>
    </message>
    <message>
        <source>%1 · kodów: %2 · %3</source>
        <translation>%1 · кодів: %2 · %3</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Метал</translation>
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
        <translation>↑ збільшити U</translation>
    </message>
    <message>
        <source>↓ zmniejsz U</source>
        <translation>↓ зменшити U</translation>
    </message>
    <message>
        <source>brak emisji</source>
        <translation>немає емісії</translation>
    </message>
    <message>
        <source>Przy tym napięciu prąd już nie płynie: napięcie hamowania jest wyższe o więcej niż jeden krok suwaka.</source>
        <translation>За цієї напруги струм уже не тече: затримувальна напруга вища більш ніж на один крок повзунка.</translation>
    </message>
    <message>
        <source>Przy tym napięciu prąd jeszcze płynie: napięcie hamowania jest niższe o więcej niż jeden krok suwaka.</source>
        <translation>За цієї напруги струм ще тече: затримувальна напруга нижча більш ніж на один крок повзунка.</translation>
    </message>
    <message>
        <source>Częstotliwość światła jest mniejsza od granicznej: elektrony nie wychodzą z katody przy żadnym napięciu.</source>
        <translation>Частота світла менша від граничної: електрони не вилітають із катода за жодної напруги.</translation>
    </message>
    <message>
        <source>λ [nm]</source>
        <translation>λ [нм]</translation>
    </message>
    <message>
        <source>f [10^14 Hz]</source>
        <translation>f [10^14 Гц]</translation>
    </message>
    <message>
        <source>U [V]</source>
        <translation>U [В]</translation>
    </message>
    <message>
        <source>I [j.u.]</source>
        <translation>I [ум. од.]</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>λ = %1 nm</source>
        <translation>λ = %1 нм</translation>
    </message>
    <message>
        <source>natężenie światła = %1 %</source>
        <translation>інтенсивність світла = %1 %</translation>
    </message>
    <message>
        <source>I w punkcie pracy [j.u.]</source>
        <translation>I в робочій точці [ум. од.]</translation>
    </message>
    <message>
        <source>Kmax [eV]</source>
        <translation>Eк max [еВ]</translation>
    </message>
    <message>
        <source>Kmax przy obecnej częstotliwości [eV]</source>
        <translation>Eк max за поточної частоти [еВ]</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Перейти на вебсторінку</translation>
    </message>
    <message>
        <source>Zjawisko fotoelektryczne zewnętrzne polega na emisji elektronów z powierzchni </source>
        <translation>Зовнішній фотоефект полягає в емісії електронів із поверхні </translation>
    </message>
    <message>
        <source>ciała stałego pod wpływem padającego na nie promieniowania.</source>
        <translation>твердого тіла під дією випромінювання, що падає на нього.</translation>
    </message>
    <message>
        <source>Program umożliwia zapoznanie się z podstawowymi właściwościami </source>
        <translation>Програма дає змогу ознайомитися з основними властивостями </translation>
    </message>
    <message>
        <source>zjawiska fotoelektrycznego zewnętrznego </source>
        <translation>зовнішнього фотоефекту </translation>
    </message>
    <message>
        <source>przy użyciu układu pomiarowego z fotokomórką.</source>
        <translation>на вимірювальній установці з фотоелементом.</translation>
    </message>
    <message>
        <source>W fotokomórce światło pada na metalową płytkę K (katodę) </source>
        <translation>У фотоелементі світло падає на металеву пластинку K (катод) </translation>
    </message>
    <message>
        <source>i uwalnia z niej elektrony, które nazywamy </source>
        <translation>і вириває з неї електрони, які називають </translation>
    </message>
    <message>
        <source>fotoelektronami</source>
        <translation>фотоелектронами</translation>
    </message>
    <message>
        <source>Fotoelektrony są rejestrowane jako prąd elektryczny płynący między płytką K </source>
        <translation>Фотоелектрони реєструють як електричний струм, що тече між пластинкою K </translation>
    </message>
    <message>
        <source>oraz elektrodą zbierającą A (anodą) przy przyłożonym napięciu U.</source>
        <translation>і збиральним електродом A (анодом) за прикладеної напруги U.</translation>
    </message>
    <message>
        <source>W programie, za pomocą odpowiednich </source>
        <translation>У програмі за допомогою відповідних </translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation>повзунків </translation>
    </message>
    <message>
        <source>można zmieniać natężenie światła, jego częstotliwość (w zakresie widzialnym i nadfiolecie) </source>
        <translation>можна змінювати інтенсивність світла, його частоту (у видимому й ультрафіолетовому діапазонах) </translation>
    </message>
    <message>
        <source>oraz przyłożone między elektrody napięcie U. </source>
        <translation>і прикладену між електродами напругу U. </translation>
    </message>
    <message>
        <source>Obserwując zależność fotoprądu od tych parametrów, można zauważyć, że: </source>
        <translation>Спостерігаючи залежність фотоструму від цих параметрів, можна помітити, що: </translation>
    </message>
    <message>
        <source>1. Napięcie hamujące fotoelektrony, a tym samym ich maksymalna </source>
        <translation>1. Затримувальна напруга, а отже, і максимальна </translation>
    </message>
    <message>
        <source>energia kinetyczna NIE zależy od natężenia światła;</source>
        <translation>кінетична енергія фотоелектронів НЕ залежить від інтенсивності світла;</translation>
    </message>
    <message>
        <source>2. Istnieje liniowa zależność pomiędzy napięciem hamowania, </source>
        <translation>2. Існує лінійна залежність між затримувальною напругою </translation>
    </message>
    <message>
        <source>a częstotliwością promieniowania;</source>
        <translation>і частотою випромінювання;</translation>
    </message>
    <message>
        <source>Istnieje graniczna częstotliwość promieniowania, poniżej której nie obserwuje się zjawiska fotoelektrycznego, niezależnie od natężenia światła.</source>
        <translation>Існує гранична частота випромінювання (червона межа фотоефекту), нижче від якої фотоефект не спостерігається незалежно від інтенсивності світла.</translation>
    </message>
    <message>
        <source>Właściwości te wyjaśniło dopiero nowe, rewolucyjne założenie, że energia wiązki światła rozchodzi się w przestrzeni </source>
        <translation>Ці властивості вдалося пояснити лише завдяки новому, революційному припущенню, що енергія світлового пучка поширюється в просторі </translation>
    </message>
    <message>
        <source>w skończonych porcjach (kwantach) energii, zwanych fotonami</source>
        <translation>скінченними порціями (квантами) енергії, які називають фотонами</translation>
    </message>
    <message>
        <source>Więcej o zjawisku fotoelektrycznym można dowiedzieć się z wykładów fizyki dostępnych na stronie internetowej </source>
        <translation>Більше про фотоефект можна дізнатися з лекцій із фізики, доступних на вебсторінці </translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source> V</source>
        <translation> В</translation>
    </message>
    <message>
        <source>·10^14 Hz</source>
        <translation>·10^14 Гц</translation>
    </message>
    <message>
        <source>Lampa oświetla katodę K, elektrony lecą do anody A; obwód z potencjometrem, woltomierzem i miliamperomierzem.</source>
        <translation>Лампа освітлює катод K, електрони летять до анода A; коло з потенціометром, вольтметром і міліамперметром.</translation>
    </message>
    <message>
        <source> Lampa nie świeci. Z katody nie wylatują elektrony.</source>
        <translation> Лампа не світить. З катода не вилітають електрони.</translation>
    </message>
    <message>
        <source> Lampa świeci z natężeniem %1 %, długość fali %2 nm.</source>
        <translation> Лампа світить з інтенсивністю %1 %, довжина хвилі %2 нм.</translation>
    </message>
    <message>
        <source> Z katody nie wylatują elektrony: częstotliwość światła jest mniejsza od granicznej.</source>
        <translation> З катода не вилітають електрони: частота світла менша від граничної.</translation>
    </message>
    <message>
        <source> Z katody wylatują elektrony.</source>
        <translation> З катода вилітають електрони.</translation>
    </message>
    <message>
        <source> Przy napięciu %1 </source>
        <translation> За напруги %1 </translation>
    </message>
    <message>
        <source>wszystkie docierają do anody.</source>
        <translation>усі вони досягають анода.</translation>
    </message>
    <message>
        <source>część zawraca, najszybsze docierają do anody.</source>
        <translation>частина повертається назад, найшвидші досягають анода.</translation>
    </message>
    <message>
        <source>wszystkie zawracają przed anodą.</source>
        <translation>усі повертаються назад, не долетівши до анода.</translation>
    </message>
    <message>
        <source>Fotoprąd I w funkcji napięcia U; czerwony punkt to bieżące napięcie.</source>
        <translation>Фотострум I залежно від напруги U; червона точка — поточна напруга.</translation>
    </message>
    <message>
        <source>prąd jest równy zeru.</source>
        <translation>струм дорівнює нулю.</translation>
    </message>
    <message>
        <source>prąd wynosi %1.</source>
        <translation>струм становить %1.</translation>
    </message>
    <message>
        <source> Napięcie hamowania: %1, przy nim prąd spada do 1 % nasycenia.</source>
        <translation> Затримувальна напруга: %1, за якої струм спадає до 1 % струму насичення.</translation>
    </message>
    <message>
        <source> Poniżej częstotliwości granicznej prąd nie płynie przy żadnym napięciu.</source>
        <translation> Нижче від граничної частоти струм не тече за жодної напруги.</translation>
    </message>
    <message>
        <source> Prąd nasycenia: %1 (1 to nasycenie przy natężeniu 100 %).</source>
        <translation> Струм насичення: %1 (1 — це насичення за інтенсивності 100 %).</translation>
    </message>
    <message>
        <source>Maksymalna energia kinetyczna fotoelektronów w funkcji częstotliwości światła; czerwony punkt to bieżąca częstotliwość.</source>
        <translation>Максимальна кінетична енергія фотоелектронів залежно від частоти світла; червона точка — поточна частота.</translation>
    </message>
    <message>
        <source> Przy częstotliwości %1 </source>
        <translation> За частоти %1 </translation>
    </message>
    <message>
        <source>Kmax = %1 eV.</source>
        <translation>Eк max = %1 еВ.</translation>
    </message>
    <message>
        <source>elektrony nie wychodzą z katody, Kmax = 0 eV.</source>
        <translation>електрони не вилітають із катода, Eк max = 0 еВ.</translation>
    </message>
    <message>
        <source> Częstotliwość graniczna: %1, poniżej niej żaden elektron nie wychodzi z katody (praca wyjścia %2 eV).</source>
        <translation> Гранична частота (червона межа): %1, нижче від неї жоден електрон не вилітає з катода (робота виходу %2 еВ).</translation>
    </message>
    <message>
        <source>Z katody zaczęły wylatywać elektrony: częstotliwość światła przekroczyła graniczną.</source>
        <translation>Електрони почали вилітати з катода: частота світла перевищила граничну.</translation>
    </message>
    <message>
        <source>Z katody przestały wylatywać elektrony: częstotliwość światła spadła poniżej granicznej.</source>
        <translation>Електрони перестали вилітати з катода: частота світла стала нижчою від граничної.</translation>
    </message>
    <message>
        <source>Prąd spadł do zera.</source>
        <translation>Струм спав до нуля.</translation>
    </message>
    <message>
        <source>Prąd osiągnął nasycenie.</source>
        <translation>Струм досяг насичення.</translation>
    </message>
    <message>
        <source>·10^-34 J·s</source>
        <translation>·10^-34 Дж·с</translation>
    </message>
    <message>
        <source> eV</source>
        <translation> еВ</translation>
    </message>
    <message>
        <source>Energia kinetyczna Kmax = -eU w funkcji częstotliwości dla zapisanych pomiarów, z prostą dopasowaną do punktów.</source>
        <translation>Кінетична енергія Eк max = -eU залежно від частоти для записаних вимірювань і пряма, підібрана за цими точками.</translation>
    </message>
    <message>
        <source> Liczba pomiarów: %1.</source>
        <translation> Кількість вимірювань: %1.</translation>
    </message>
    <message>
        <source> Prosta wymaga pomiarów przy co najmniej dwóch różnych długościach fali.</source>
        <translation> Для прямої потрібні вимірювання щонайменше для двох різних довжин хвиль.</translation>
    </message>
    <message>
        <source> Prosta: stała Plancka h = %1, praca wyjścia W = %2, częstotliwość graniczna %3.</source>
        <translation> Пряма: стала Планка h = %1, робота виходу W = %2, гранична частота %3.</translation>
    </message>
    <message>
        <source> Katoda jest nieznana, więc wykres nie pokazuje prostej.</source>
        <translation> Катод невідомий, тому графік не показує прямої.</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>lunawa: brak ekranu (nie ustawiono zmiennej %1) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: не вдалося відкрити вікно: змінну %1 не задано. Запустіть програму в графічному сеансі або з QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (nie ustawiono zmiennej %1 ani %2) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: не вдалося відкрити вікно: не задано ні змінної %1, ні змінної %2. Запустіть програму в графічному сеансі або з QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (serwer X DISPLAY=%1 nie odpowiada) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: не вдалося відкрити вікно: X-сервер DISPLAY=%1 не відповідає. Запустіть програму в графічному сеансі або з QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (serwer Wayland WAYLAND_DISPLAY=%1 nie odpowiada) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: не вдалося відкрити вікно: Wayland-композитор WAYLAND_DISPLAY=%1 не відповідає. Запустіть програму в графічному сеансі або з QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: brak ekranu (serwer X DISPLAY=%1 ani serwer Wayland WAYLAND_DISPLAY=%2 nie odpowiada) — uruchom program w sesji graficznej lub z QT_QPA_PLATFORM=offscreen</source>
        <translation>lunawa: не вдалося відкрити вікно: не відповідає ні X-сервер DISPLAY=%1, ні Wayland-композитор WAYLAND_DISPLAY=%2. Запустіть програму в графічному сеансі або з QT_QPA_PLATFORM=offscreen.</translation>
    </message>
    <message>
        <source>lunawa: nie można uruchomić programu ponownie</source>
        <translation>lunawa: програма не може запустити себе знову.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>Zapisz</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%1”.</source>
        <translation>Файл «%1» не збережено.</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>Таблиця CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Kopiuj obraz</source>
        <translation>&amp;Копіювати зображення</translation>
    </message>
    <message>
        <source>&amp;Zapisz obraz…</source>
        <translation>&amp;Зберегти зображення…</translation>
    </message>
    <message>
        <source>Kopiuj &amp;dane</source>
        <translation>Копіювати &amp;дані</translation>
    </message>
    <message>
        <source>Zapisz d&amp;ane…</source>
        <translation>Зберегти д&amp;ані…</translation>
    </message>
    <message>
        <source>&amp;Gęstość:</source>
        <translation>&amp;Щільність:</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 px)</source>
        <translation>%1× (%2 × %3 пікс.)</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Dysk z folderem „%1” jest tylko do odczytu.</source>
        <translation>Диск із папкою «%1» доступний лише для читання.</translation>
    </message>
    <message>
        <source>Folder „%1” nie istnieje.</source>
        <translation>Папки «%1» не існує.</translation>
    </message>
    <message>
        <source>„%1” nie jest folderem.</source>
        <translation>«%1» не є папкою.</translation>
    </message>
    <message>
        <source>„%1” jest folderem, nie plikiem.</source>
        <translation>«%1» — це папка, а не файл.</translation>
    </message>
    <message>
        <source>Plik „%1” jest tylko do odczytu.</source>
        <translation>Файл «%1» доступний лише для читання.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zapisu w folderze „%1”.</source>
        <translation>Немає дозволу на запис у папку «%1».</translation>
    </message>
    <message>
        <source>Na dysku z folderem „%1” zabrakło miejsca.</source>
        <translation>На диску з папкою «%1» закінчилося місце.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku „%1” (%2).</source>
        <translation>Не вдалося зберегти файл «%1» (%2).</translation>
    </message>
</context>
<context>
    <name>LabBook</name>
    <message>
        <source>Nie udało się odczytać zapisanych pomiarów. Plik przeniesiono do „%1”, a tabela pomiarów jest pusta.</source>
        <translation>Не вдалося прочитати збережені вимірювання. Файл перенесено до «%1», а таблиця вимірювань порожня.</translation>
    </message>
    <message>
        <source>Pomiary nie są zapisywane. %1</source>
        <translation>Вимірювання не зберігаються. %1</translation>
    </message>
    <message>
        <source>dopisanie pomiaru</source>
        <translation>додавання вимірювання</translation>
    </message>
    <message>
        <source>usunięcie pomiaru</source>
        <translation>вилучення вимірювання</translation>
    </message>
    <message>
        <source>usunięcie pomiarów</source>
        <translation>вилучення вимірювань</translation>
    </message>
    <message>
        <source>wyczyszczenie tabeli</source>
        <translation>очищення таблиці</translation>
    </message>
    <message>
        <source>zmiana katody</source>
        <translation>зміна катода</translation>
    </message>
    <message>
        <source>włączenie pomiaru do dopasowania</source>
        <translation>включення вимірювання до апроксимації</translation>
    </message>
    <message>
        <source>wyłączenie pomiaru z dopasowania</source>
        <translation>вилучення вимірювання з апроксимації</translation>
    </message>
</context>
<context>
    <name>LabHelpDialog</name>
    <message>
        <source>Pomoc: pomiary</source>
        <translation>Довідка: вимірювання</translation>
    </message>
    <message>
        <source>Pomoc do ćwiczenia</source>
        <translation>Довідка до вправи</translation>
    </message>
    <message>
        <source>Ćwiczenie: stała Plancka i praca wyjścia</source>
        <translation>Вправа: стала Планка і робота виходу</translation>
    </message>
    <message>
        <source>Cel</source>
        <translation>Мета</translation>
    </message>
    <message>
        <source>Przy kilku długościach fali znajdź napięcie hamowania U0, przy którym prąd fotoelektryczny spada do zera. Najszybsze elektrony mają wtedy energię Kmax = e·|U0|, a z prostej Kmax = h·f − W przez punkty odczytasz stałą Plancka h i pracę wyjścia W katody.</source>
        <translation>За кількох довжин хвилі знайдіть затримувальну напругу U0, за якої фотострум спадає до нуля. Найшвидші електрони мають тоді енергію Eк max = e·|U0|, а з прямої Eк max = h·f − W, проведеної через точки, ви визначите сталу Планка h і роботу виходу W катода.</translation>
    </message>
    <message>
        <source>Napięcie hamowania</source>
        <translation>Затримувальна напруга</translation>
    </message>
    <message>
        <source>Ustaw natężenie światła i długość fali. Zmniejszaj napięcie od zera krok po kroku (0,05 V), patrząc na wskazanie miliamperomierza „I = …” nad tabelą. Pierwsze napięcie, przy którym wskazanie jest zerem, to napięcie hamowania z dokładnością do jednego kroku suwaka. Dopisz pomiar (Ctrl+D). Powtórz to przy pięciu długościach fali, od 350 nm do granicy fotoefektu.</source>
        <translation>Установіть інтенсивність світла і довжину хвилі. Зменшуйте напругу від нуля крок за кроком (0,05 В), стежачи за показом міліамперметра «I = …» над таблицею. Перша напруга, за якої показ дорівнює нулю, — це затримувальна напруга з точністю до одного кроку повзунка. Додайте вимірювання (Ctrl+D). Повторіть це за п&apos;яти довжин хвилі, від 350 нм до червоної межі фотоефекту.</translation>
    </message>
    <message>
        <source>Oznaczenia w tabeli</source>
        <translation>Позначки в таблиці</translation>
    </message>
    <message>
        <source>Pomiar, którego napięcie leży dalej niż jeden krok od napięcia hamowania, ma w kolumnie „Uwagi” wskazówkę „↑ zwiększ U” albo „↓ zmniejsz U”, a na wykresie jest pustym kółkiem. „brak emisji” znaczy, że częstotliwość światła jest mniejsza od granicznej. Pomiar bez zaznaczenia „w dopasowaniu” zostaje w tabeli, ale nie liczy się do wyniku; na wykresie jest szary.</source>
        <translation>Вимірювання, напруга якого відстоїть від затримувальної більш ніж на один крок, має в стовпці «Примітки» підказку «↑ збільшити U» або «↓ зменшити U», а на графіку позначене порожнім кружком. «немає емісії» означає, що частота світла менша від граничної. Вимірювання без позначки «в апроксимації» лишається в таблиці, але не враховується в результаті; на графіку воно сіре.</translation>
    </message>
    <message>
        <source>Dopasowanie i niepewności</source>
        <translation>Апроксимація і невизначеності</translation>
    </message>
    <message>
        <source>Prostą dopasowuje metoda najmniejszych kwadratów: jej nachylenie to h, a przecięcie z osią energii to −W; częstotliwość graniczna f0 = W/h. Niepewności standardowe są podane od trzech pomiarów. Pochodzą z rozrzutu punktów wokół prostej albo, gdy punkty leżą na niej dokładniej, z rozdzielczości suwaka napięcia, 0,05 V/√12; podpis pod wynikami mówi, skąd. Każdy odczyt leży do jednego kroku za napięciem hamowania, więc W wychodzi zwykle trochę za małe, o kilka setnych elektronowolta.</source>
        <translation>Пряму проводять методом найменших квадратів: її нахил — це h, а перетин з віссю енергії — −W; гранична частота f0 = W/h. Стандартні невизначеності подано, починаючи з трьох вимірювань. Їх обчислено з розкиду точок навколо прямої або, коли точки лежать на ній точніше, з роздільності повзунка напруги, 0,05 В/√12; підпис під результатами каже, звідки. Кожен відлік лежить не далі ніж на крок за затримувальною напругою, тому W зазвичай виходить трохи меншою, на кілька сотих електронвольта.</translation>
    </message>
    <message>
        <source>Kody katod</source>
        <translation>Коди катодів</translation>
    </message>
    <message>
        <source>Nauczyciel może dać kod katody, na przykład K7QX. Wybierz „Nieznana…” w polu „Katoda” i wpisz kod; błędny kod zostaje w okienku do poprawienia. Metal pozostaje ukryty: zmierz W i porównaj z pracami wyjścia metali. „Pokaż katodę” odsłania metal po pytaniu.</source>
        <translation>Учитель може дати код катода, наприклад K7QX. Виберіть «Невідомий…» у полі «Катод» і введіть код; помилковий код лишається у віконці для виправлення. Метал лишається прихованим: виміряйте W і порівняйте з роботами виходу металів. «Показати катод» відкриває метал після запитання.</translation>
    </message>
    <message>
        <source>Cofanie</source>
        <translation>Скасування</translation>
    </message>
    <message>
        <source>Ctrl+Z cofa dopisanie i usunięcie pomiaru, wyczyszczenie tabeli, zmianę katody i zaznaczenie „w dopasowaniu”; Ctrl+Shift+Z przywraca cofniętą zmianę. Tabela jest zapisywana po każdej zmianie i po każdym cofnięciu.</source>
        <translation>Ctrl+Z скасовує додавання і вилучення вимірювання, очищення таблиці, зміну катода та позначку «в апроксимації»; Ctrl+Shift+Z повертає скасовану зміну. Таблицю зберігають після кожної зміни і кожного скасування.</translation>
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
        <translation>Сила струму: %1 умовної одиниці</translation>
    </message>
    <message>
        <source>Niepewności pojawią się od trzech pomiarów.</source>
        <translation>Невизначеності буде показано, починаючи з трьох вимірювань.</translation>
    </message>
    <message>
        <source>Niepewności standardowe z rozdzielczości suwaka napięcia (%1 V/√12): punkty leżą na prostej dokładniej, niż pozwala ją odczytać.</source>
        <translation>Стандартні невизначеності обчислено з роздільності повзунка напруги (%1 В/√12): точки лежать на прямій точніше, ніж він дозволяє її прочитати.</translation>
    </message>
    <message>
        <source>Niepewności standardowe z rozrzutu punktów wokół prostej.</source>
        <translation>Стандартні невизначеності обчислено з розкиду точок навколо прямої.</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>&amp;Dopisz pomiar</source>
        <translation>&amp;Додати вимірювання</translation>
    </message>
    <message>
        <source>Dopisuje do tabeli pomiar przy obecnych ustawieniach (%1)</source>
        <translation>Додає до таблиці вимірювання за поточних налаштувань (%1)</translation>
    </message>
    <message>
        <source>&amp;Usuń pomiar</source>
        <translation>В&amp;идалити вимірювання</translation>
    </message>
    <message>
        <source>&amp;Wyczyść</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Kopiuje tabelę do schowka; wkleja się do komórek arkusza</source>
        <translation>Копіює таблицю в буфер обміну; її можна вставити в клітинки електронної таблиці</translation>
    </message>
    <message>
        <source>&amp;Zapisz…</source>
        <translation>&amp;Зберегти…</translation>
    </message>
    <message>
        <source>Zapisuje tabelę w pliku CSV</source>
        <translation>Зберігає таблицю у файлі CSV</translation>
    </message>
    <message>
        <source>Tabela pomiarów</source>
        <translation>Таблиця вимірювань</translation>
    </message>
    <message>
        <source>Wykres dopasowania</source>
        <translation>Графік апроксимації</translation>
    </message>
    <message>
        <source>dopasowanie</source>
        <translation>апроксимація</translation>
    </message>
    <message>
        <source>Stała Plancka:</source>
        <translation>Стала Планка:</translation>
    </message>
    <message>
        <source>Praca wyjścia:</source>
        <translation>Робота виходу:</translation>
    </message>
    <message>
        <source>Częstotliwość graniczna:</source>
        <translation>Гранична частота:</translation>
    </message>
    <message>
        <source>Dopisz pomiary przy co najmniej dwóch różnych długościach fali: przy każdej ustaw napięcie, przy którym prąd spada do zera.</source>
        <translation>Додайте вимірювання щонайменше для двох різних довжин хвиль: для кожної встановіть напругу, за якої струм спадає до нуля.</translation>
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
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Usunąć wszystkie pomiary z tabeli (%1)?</source>
        <translation>Видалити всі вимірювання з таблиці (%1)?</translation>
    </message>
    <message>
        <source>pomiary</source>
        <translation>вимірювання</translation>
    </message>
    <message>
        <source>K&amp;atoda:</source>
        <translation>К&amp;атод:</translation>
    </message>
    <message>
        <source>&amp;Pokaż katodę</source>
        <translation>&amp;Показати катод</translation>
    </message>
    <message>
        <source>Pokazuje metal nieznanej katody i jego pracę wyjścia</source>
        <translation>Показує метал невідомого катода і його роботу виходу</translation>
    </message>
    <message>
        <source>Katoda</source>
        <translation>Катод</translation>
    </message>
    <message>
        <source>Pomiary należą do obecnej katody. Zmienić katodę i zacząć nową serię? Pomiary z tabeli (%1) zostaną usunięte.</source>
        <translation>Вимірювання належать до поточного катода. Змінити катод і почати нову серію? Вимірювання з таблиці (%1) буде видалено.</translation>
    </message>
    <message>
        <source>Pokaż katodę</source>
        <translation>Показати катод</translation>
    </message>
    <message>
        <source>Pokazać metal katody i jego pracę wyjścia? Pomiary zostają w tabeli.</source>
        <translation>Показати метал катода і його роботу виходу? Вимірювання залишаться в таблиці.</translation>
    </message>
    <message>
        <source>W = %1 (katoda: %2)</source>
        <translation>W = %1 (катод: %2)</translation>
    </message>
    <message>
        <source>&amp;Raport…</source>
        <translation>З&amp;віт…</translation>
    </message>
    <message>
        <source>Sprawozdanie na jednej stronie A4: do druku albo w pliku PDF (%1)</source>
        <translation>Звіт на одній сторінці A4: для друку або у файлі PDF (%1)</translation>
    </message>
    <message>
        <source>Kody dla k&amp;lasy…</source>
        <translation>Коди для кла&amp;су…</translation>
    </message>
    <message>
        <source>Kody nieznanych katod dla uczniów, na kartkach do pocięcia, i klucz dla nauczyciela</source>
        <translation>Коди невідомих катодів для учнів, на картках для розрізання, і ключ для вчителя</translation>
    </message>
    <message>
        <source>Sprawozdanie z pomiarów</source>
        <translation>Звіт про вимірювання</translation>
    </message>
    <message>
        <source>sprawozdanie</source>
        <translation>звіт</translation>
    </message>
    <message>
        <source>Sprawozdanie z tabelą, wykresem i wynikami na jednej stronie.</source>
        <translation>Звіт із таблицею, графіком і результатами на одній сторінці.</translation>
    </message>
    <message>
        <source>Raport</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>Kody dla klasy</source>
        <translation>Коди для класу</translation>
    </message>
    <message>
        <source>Ilu uczniów ma klasa? Każdy dostanie inny kod:</source>
        <translation>Скільки учнів у класі? Кожен отримає інший код:</translation>
    </message>
    <message>
        <source>Kody katod dla uczniów</source>
        <translation>Коди катодів для учнів</translation>
    </message>
    <message>
        <source>kody-uczniowie</source>
        <translation>коди-учні</translation>
    </message>
    <message>
        <source>Klucz kodów katod</source>
        <translation>Ключ кодів катодів</translation>
    </message>
    <message>
        <source>klucz-kodow</source>
        <translation>ключ-кодів</translation>
    </message>
    <message>
        <source>Kodów: %1. Kartki z kodami są dla uczniów i nie mówią, jaki to metal; klucz jest dla nauczyciela.</source>
        <translation>Кодів: %1. Картки з кодами — для учнів і не кажуть, який це метал; ключ — для вчителя.</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Usunięto pomiar %1</source>
        <translation>Вимірювання %1 видалено</translation>
    </message>
    <message>
        <source>Usunięto pomiary: %1</source>
        <translation>Видалено вимірювань: %1</translation>
    </message>
    <message>
        <source>Tabela wyczyszczona</source>
        <translation>Таблицю очищено</translation>
    </message>
    <message>
        <source>Tabela skopiowana do schowka</source>
        <translation>Таблицю скопійовано в буфер обміну</translation>
    </message>
    <message>
        <source>Katoda %1</source>
        <translation>Катод %1</translation>
    </message>
    <message>
        <source>Wskazanie miliamperomierza przy obecnych ustawieniach, tak jak zapisze je tabela</source>
        <translation>Показ міліамперметра за поточних налаштувань, так, як його запише таблиця</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Повторити</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Informacja</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Włącz oświetlenie ustawiając 
odpowiednie natężenie światła !!!</source>
        <translation>Увімкніть лампу, встановивши 
потрібну інтенсивність світла.</translation>
    </message>
    <message>
        <source>&amp;Pauza</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Kontynuacja</source>
        <translation>Пр&amp;одовжити</translation>
    </message>
    <message>
        <source>Ko&amp;niec</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Opis programu</source>
        <translation>&amp;Опис програми</translation>
    </message>
    <message>
        <source>O p&amp;rogramie</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Fotokomórka</source>
        <translation>Фотоелемент</translation>
    </message>
    <message>
        <source>Charakterystyka prądowo-napięciowa</source>
        <translation>Вольт-амперна характеристика</translation>
    </message>
    <message>
        <source>Energia kinetyczna a częstotliwość</source>
        <translation>Залежність кінетичної енергії від частоти</translation>
    </message>
    <message>
        <source>Natężenie światła</source>
        <translation>Інтенсивність світла</translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Długość fali</source>
        <translation>Довжина хвилі</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мін</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс</translation>
    </message>
    <message>
        <source>Natężenie światła =</source>
        <translation>Інтенсивність =</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>= %1 nm</source>
        <translation>= %1 нм</translation>
    </message>
    <message>
        <source>= %1 10^14 Hz</source>
        <translation>= %1 10^14 Гц</translation>
    </message>
    <message>
        <source>-2 V</source>
        <translation>-2 В</translation>
    </message>
    <message>
        <source>2 V</source>
        <translation>2 В</translation>
    </message>
    <message>
        <source>Napięcie =</source>
        <translation>Напруга =</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>P&amp;omiary</source>
        <translation>Ви&amp;мірювання</translation>
    </message>
    <message>
        <source>Dopisz pomiar</source>
        <translation>Додати вимірювання</translation>
    </message>
    <message>
        <source>fotokomorka</source>
        <translation>фотоелемент</translation>
    </message>
    <message>
        <source>charakterystyka</source>
        <translation>характеристика</translation>
    </message>
    <message>
        <source>energia</source>
        <translation>енергія</translation>
    </message>
</context>
<context>
    <name>PaperDialog</name>
    <message>
        <source>%1 (stron: %2)</source>
        <translation>%1 (сторінок: %2)</translation>
    </message>
    <message>
        <source>P&amp;odgląd…</source>
        <translation>&amp;Перегляд…</translation>
    </message>
    <message>
        <source>&amp;Drukuj…</source>
        <translation>&amp;Друкувати…</translation>
    </message>
    <message>
        <source>Zapisz &amp;PDF…</source>
        <translation>Зберегти &amp;PDF…</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Drukarka „%1” nie przyjęła wydruku.</source>
        <translation>Принтер «%1» не прийняв друк.</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Plots</name>
    <message>
        <source>U[V]</source>
        <translation>U[В]</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>f [10^14 Hz]</source>
        <translation>f [10^14 Гц]</translation>
    </message>
    <message>
        <source>Kmax [eV]</source>
        <translation>Eк max [еВ]</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
</context>
<context>
    <name>ReadingsFile</name>
    <message>
        <source>Nie można utworzyć folderu „%1”.</source>
        <translation>Не вдалося створити папку «%1».</translation>
    </message>
    <message>
        <source>Pomiary zapisuje inne okno programu Lunawa.</source>
        <translation>Вимірювання зберігає інше вікно програми Lunawa.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1” ani przenieść go w bezpieczne miejsce.</source>
        <translation>Файл «%1» не вдалося ні прочитати, ні перенести в безпечне місце.</translation>
    </message>
</context>
<context>
    <name>ReadingsModel</name>
    <message>
        <source>w dopasowaniu</source>
        <translation>в апроксимації</translation>
    </message>
    <message>
        <source>poza dopasowaniem</source>
        <translation>поза апроксимацією</translation>
    </message>
    <message>
        <source>Pomiar liczy się w dopasowaniu prostej; bez zaznaczenia zostaje w tabeli, ale nie w wyniku</source>
        <translation>Вимірювання враховується в апроксимації прямою; без позначки воно лишається в таблиці, але не в результаті</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Imię i nazwisko:</source>
        <translation>Ім’я та прізвище:</translation>
    </message>
    <message>
        <source>Klasa:</source>
        <translation>Клас:</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Dalsze pomiary (%1) są w tabeli programu.</source>
        <translation>Інші вимірювання (%1) — у таблиці програми.</translation>
    </message>
    <message>
        <source>Za mało pomiarów do dopasowania prostej: potrzebne są pomiary przy co najmniej dwóch różnych długościach fali.</source>
        <translation>Замало вимірювань для прямої: потрібні вимірювання щонайменше за двох різних довжин хвилі.</translation>
    </message>
    <message>
        <source>%1 (katoda: %2)</source>
        <translation>%1 (катод: %2)</translation>
    </message>
    <message>
        <source>h różni się od %1·10^-34 J·s o %2 %.</source>
        <translation>h відрізняється від %1·10^-34 Дж·с на %2 %.</translation>
    </message>
    <message>
        <source>Sprawozdanie: zjawisko fotoelektryczne zewnętrzne</source>
        <translation>Звіт: зовнішній фотоефект</translation>
    </message>
    <message>
        <source>Prosta Kmax = h·f − W dopasowana do pomiarów:</source>
        <translation>Пряма Kmax = h·f − W, підібрана до вимірювань:</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Przy kilku długościach fali światła padającego na katodę fotokomórki zmierzono napięcie hamowania U0, przy którym prąd fotoelektryczny spada do zera. Energia kinetyczna najszybszych elektronów jest wtedy równa pracy pola: Kmax = e·|U0|, a według równania Einsteina Kmax = h·f − W. Prosta dopasowana metodą najmniejszych kwadratów do punktów (f, Kmax) ma nachylenie h i przecina oś energii w −W, a częstotliwość graniczna f0 = W/h jest tam, gdzie przecina oś częstotliwości.</source>
        <translation>За кількох довжин хвилі світла, що падає на катод фотоелемента, виміряно затримувальну напругу U0, за якої фотострум спадає до нуля. Тоді кінетична енергія найшвидших електронів дорівнює роботі поля: Kmax = e·|U0|, а за рівнянням Ейнштейна Kmax = h·f − W. Пряма, підібрана методом найменших квадратів до точок (f, Kmax), має нахил h і перетинає вісь енергії в −W, а гранична частота f0 = W/h — там, де вона перетинає вісь частоти.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>minus %1</source>
        <translation>мінус %1</translation>
    </message>
    <message>
        <source>%1 plus minus %2</source>
        <translation>%1 плюс-мінус %2</translation>
    </message>
    <message>
        <source>procent|procent|procent|procent</source>
        <extracomment>The four forms of &quot;percent&quot; after a whole number: 1, 2-4, 5 and more, 21 31 ...</extracomment>
        <translation>відсоток|відсотки|відсотків|відсоток</translation>
    </message>
    <message>
        <source>nanometr|nanometry|nanometrów|nanometrów</source>
        <extracomment>The four forms of &quot;nanometre&quot; after a whole number: 1, 2-4, 5 and more, 21 31 ...</extracomment>
        <translation>нанометр|нанометри|нанометрів|нанометр</translation>
    </message>
    <message>
        <source>%1 wolta</source>
        <translation>%1 вольта</translation>
    </message>
    <message>
        <source>%1, prąd równy zeru</source>
        <translation>%1, струм дорівнює нулю</translation>
    </message>
    <message>
        <source>%1, prąd %2</source>
        <translation>%1, струм %2</translation>
    </message>
    <message>
        <source>Pomiar %1: %2, %3</source>
        <translation>Вимірювання %1: %2, %3</translation>
    </message>
    <message>
        <source>h równe %1 razy 10 do potęgi minus 34 dżula razy sekunda</source>
        <translation>h дорівнює %1 помножити на 10 у степені мінус 34 джоуль-секунди</translation>
    </message>
    <message>
        <source>W równe %1 elektronowolta</source>
        <translation>W дорівнює %1 електронвольта</translation>
    </message>
    <message>
        <source>Częstotliwość graniczna: brak</source>
        <translation>Гранична частота: немає</translation>
    </message>
    <message>
        <source>Częstotliwość graniczna %1 razy 10 do potęgi 14 herca</source>
        <translation>Гранична частота %1 помножити на 10 у степені 14 герца</translation>
    </message>
    <message>
        <source>nieznana</source>
        <translation>невідомий</translation>
    </message>
    <message>
        <source>%1, praca wyjścia %2 elektronowolta</source>
        <translation>%1, робота виходу %2 електронвольта</translation>
    </message>
</context>
<context>
    <name>TeacherCommands</name>
    <message>
        <source>„%1” nie jest kodem katody.</source>
        <translation>«%1» не є кодом катода.</translation>
    </message>
    <message>
        <source>Liczba kodów musi być liczbą całkowitą od 1 do %1, a nie „%2”.</source>
        <translation>Кількість кодів має бути цілим числом від 1 до %1, а не «%2».</translation>
    </message>
    <message>
        <source>Użycie: lunawa --cathode-of KOD</source>
        <translation>Використання: lunawa --cathode-of КОД</translation>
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
        <translation>Використання: lunawa [ПАРАМЕТР]
Симуляція зовнішнього фотоефекту.

  --language КОД              мова програми: pl, uk або en
  --cathode-of КОД            метал, який приховує код катода від учителя
  --cathode-codes ЧИСЛО       стільки різних кодів катодів, по одному в рядку
  --cathode-codes ЧИСЛО --key
                              коди з ключем: код, метал і робота виходу
  --help                      цей опис
  --version                   версія програми</translation>
    </message>
    <message>
        <source>Użycie: lunawa --cathode-codes LICZBA [--key]</source>
        <translation>Використання: lunawa --cathode-codes ЧИСЛО [--key]</translation>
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
        <translation>В</translation>
    </message>
    <message>
        <source>nm</source>
        <translation>нм</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Lunawa – symulacja zjawiska fotoelektrycznego zewnętrznego</source>
        <translation>Lunawa – моделювання зовнішнього фотоефекту</translation>
    </message>
</context>
<context>
    <name>lunawa::FixedDialog</name>
    <message>
        <source>Freeware</source>
        <translation>Безкоштовно</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
