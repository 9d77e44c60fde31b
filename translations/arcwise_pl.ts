<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Pokazuje okna przez wtyczkę platformy Qt &lt;name&gt;, np. xcb, wayland lub offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Układa okna od prawej do lewej.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, laboratorium lotu pocisków w polu grawitacyjnym.
Bez opcji otwiera swoje okna na pulpicie.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Wypisuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Wypisuje nazwę i wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>brak ekranu, na którym można pokazać okna: ustaw DISPLAY dla X11 lub WAYLAND_DISPLAY dla Waylanda albo wybierz inną platformę Qt za pomocą QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>nie można połączyć się z ekranem, na którym mają się pokazać okna: sprawdź DISPLAY dla X11 lub WAYLAND_DISPLAY dla Waylanda albo wybierz inną platformę Qt za pomocą QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Uruchamia z powiększeniem &lt;percent&gt;, zaokrąglonym do najbliższej z wartości 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 i 300, albo z „fit” do największego, przy którym oba pola mieszczą się w całości na ekranie. Ctrl+Plus, Ctrl+Minus i Ctrl+0 zmieniają powiększenie w każdym oknie.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Powiększenie „%1” nie jest ani wartością procentową, ani „fit”.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Arcwise</source>
        <translation>Arcwise</translation>
    </message>
    <message>
        <source>F10 takes the keyboard to the menu bar; where the browser keeps F10 for itself, press Alt+M. Browser zoom (Ctrl+Plus) makes the laboratory larger.</source>
        <translation>F10 przenosi klawiaturę na pasek menu; gdzie przeglądarka zachowuje F10 dla siebie, naciśnij Alt+M. Powiększenie przeglądarki (Ctrl+Plus) powiększa laboratorium.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Z czytnikiem ekranu pozostaw w laboratorium włączony jego tryb fokusu (formularzy): Tab i Shift+Tab przechodzą między kontrolkami, klawisze strzałek wybierają spośród opcji i przechodzą po punktach wykresu, P odtwarza lot, a M wyłącza lub włącza jego dźwięk.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Wczytywanie Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Wczytano: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Uruchamianie Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Ta przeglądarka nie może uruchomić Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise w przeglądarce wymaga WebAssembly i WebGL. Użyj aktualnej przeglądarki Chrome, Edge, Firefox lub Safari z dozwolonym przyspieszaniem sprzętowym albo zainstaluj program na komputer z systemem Linux lub Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise zatrzymał się</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Program zatrzymał się: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise zakończył działanie</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Uruchom Arcwise ponownie</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nowy rzut</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Czas(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Mnożnik Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Prędkość(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Przedział</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Skala pionowa</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Podłoże</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Skala pozioma</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Rodzaje ruchu</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Tylko pionowy</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Tylko poziomy</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Poziomy i pionowy</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Odl. x(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Spadek(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Linia odległości poziomej</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Linia odległości pionowej</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Linia podłoża</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Pole 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Równania ruchu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>brak wyników</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>w poziomie %1 m, w dół %2 m</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>field2::Trajectory</name>
    <message>
        <source>t=</source>
        <extracomment>The symbol of the time and its equals sign, before a time in seconds on the plot.</extracomment>
        <translation>t=</translation>
    </message>
</context>
<context>
    <name>field2::frmField2</name>
    <message>
        <source>Start/Plot</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nowy rzut</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Skala pozioma</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Skala pionowa</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Przedział</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Przedział</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Czas/przedz.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Rodzaje ruchu</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Tylko pionowy</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Poziomy i pionowy</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Tylko poziomy</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Odl. x(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Odl. y(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Kąt(stopnie)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Prędkość(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Przedziały</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Krok Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Mnożniki</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Poziome położenie celownika</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Pionowe położenie celownika</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Pole 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Równania ruchu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>przedział %1, %2 s</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>brak wyniku</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>w poziomie %1 m, wysokość %2 m</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Pole 1 przedstawia rzut poziomy: pocisk zostaje wystrzelony poziomo ze szczytu wzniesienia. Jego ruch w kierunku poziomym jest wyznaczony wyłącznie przez jego prędkość poziomą. Jego ruch w kierunku pionowym jest wyznaczony przez prawo grawitacji. Złożenie tych dwóch ruchów tworzy jego tor.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Poziomą i pionową czerwoną linię przesuwa się dwoma suwakami. Wyświetlane jest położenie pocisku. Dokładność swojego pomiaru sprawdzisz, klikając przycisk „Wyniki”.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Przycisk „Rysuj” pokazuje położenia pocisku. Możesz narysować tylko ruch poziomy, tylko ruch pionowy albo złożenie ruchu poziomego i pionowego.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Jeśli rysunek zostanie wymazany podczas przesuwania czerwonych linii, możesz go narysować ponownie przyciskiem „Rysuj”.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Przycisk „Wyczyść” usuwa rysunek przed następnym. Przycisk „Przywróć” przywraca początkowe wartości przykładu.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Aby wyznaczyć dokładne położenie, wybierz opcję „Czas” i narysuj tor pocisku. Wpisz wybraną sekundę w okienku „Przedział”, a następnie kliknij „Wyniki”, aby zobaczyć rezultaty.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Położenie podłoża (czarna linia) ustawia się skrajnym prawym suwakiem.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Pomoc 2 - Informacje o Polu 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Gdy opanujesz obsługę narzędzi Pola 1, kliknij „Nowy rzut”. Otrzymasz nowy pocisk.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Dobierz czas i mnożnik Y (liczby dziesiętne z kropką) tak, aby tor wypełnił całe pole. Podnieś lub obniż podłoże tak, aby w ostatnim położeniu pocisk leżał na podłożu.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Wybierz jeden obraz ruchu. Przesuń poziomą i pionową czerwoną linię tak, aby przecinały się w jego środku.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Wyznacz czas i wpisz tę wartość w okienku „Przedział”.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Kliknij „Wyniki”, aby zobaczyć dokładne położenie pocisku w wybranej chwili.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Pomoc: ćwiczenia</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Pole 2 przedstawia rzut ukośny: pocisk zostaje wystrzelony pod kątem. Jego ruch w kierunku poziomym jest wyznaczony wyłącznie przez jego prędkość poziomą. Jego ruch w kierunku pionowym jest wyznaczony przez prawo grawitacji. Złożenie tych dwóch ruchów tworzy jego tor.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Poziomą i pionową czerwoną linię przesuwa się dwoma suwakami. Wyświetlane jest położenie pocisku. Dokładność swojego pomiaru sprawdzisz, klikając przycisk „Wynik”.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Przycisk „Rysuj” pokazuje położenia pocisku. Możesz narysować tylko ruch poziomy, tylko ruch pionowy albo złożenie ruchu poziomego i pionowego.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Jeśli wykres zostanie wymazany podczas przesuwania czerwonych linii, możesz go narysować ponownie przyciskiem „Rysuj”.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Przycisk „Wyczyść” usuwa rysunek przed następnym. Przycisk „Przywróć” przywraca początkowe wartości przykładu.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Aby wyznaczyć dokładne wartości położenia, wybierz etykietę z przedziałem i narysuj tor pocisku. Wpisz numer przedziału w okienku „Przedział”, a następnie kliknij „Wynik”, aby zobaczyć rezultaty.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Mnożniki poziomy i pionowy (liczby dziesiętne z kropką, np. 0.5) pozwalają dopasować położenie toru na ekranie.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Pomoc 5 - Informacje o Polu 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Gdy opanujesz obsługę narzędzi Pola 2, kliknij „Nowy rzut”. Otrzymasz nowy pocisk.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Dobierz przedziały czasu i mnożniki tak, aby tor wypełnił całe pole.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Wybierz jeden obraz na torze. Przesuń poziomą i pionową czerwoną linię tak, aby przecinały się w jego środku.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Wyznacz przedział czasu i wpisz tę wartość w okienku „Przedział”.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Kliknij „Wynik”, aby zobaczyć dokładne położenie pocisku w wybranym przedziale czasu.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Uwaga: przy bardzo dużych prędkościach mnożniki mogą wymagać wartości dziesiętnych, np. 0.15 lub 0.2 (z kropką).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Pomoc: ćwiczenia</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Położenie poziome pocisku jest wyznaczone przez prędkość poziomą. Równanie ruchu ma postać:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = odległość pozioma</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = prędkość pozioma</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = czas</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Położenie pionowe pocisku jest wyznaczone przez prędkość pionową, a ta z kolei wyłącznie przez siłę grawitacji. Równanie ruchu ma postać:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = odległość pionowa</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Złożenie tych dwóch ruchów daje równanie toru lotu, którym jest parabola.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Równania ruchu</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Położenie poziome pocisku jest wyznaczone przez prędkość poziomą. Równanie ruchu ma postać:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = oddalenie w kierunku X</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = prędkość, z jaką wystrzelono pocisk</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = prędkość pozioma</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = początkowy kąt wzniesienia pocisku</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = czas</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Położenie pionowe pocisku jest wyznaczone przez prędkość pionową, a ta z kolei przez początkową prędkość pionową i siłę grawitacji. Równanie ruchu ma postać:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = odległość pionowa</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = początkowa prędkość pionowa</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Złożenie tych dwóch ruchów daje równanie toru lotu, którym jest parabola.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Równania ruchu</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Kopiuj tabelę</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Zapisz tabelę…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Nic nie narysowano, więc nie ma jeszcze tabeli.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Przedział</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Czas (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Odległość pozioma (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Odległość pionowa (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Obraz zapisano jako %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Skopiowano obraz</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Obraz PNG w podwójnym rozmiarze, do druku (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Skopiowano tabelę z %n punktem</numerusform>
            <numerusform>Skopiowano tabelę z %n punktami</numerusform>
            <numerusform>Skopiowano tabelę z %n punktami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabelę z %n punktem zapisano jako %1</numerusform>
            <numerusform>Tabelę z %n punktami zapisano jako %1</numerusform>
            <numerusform>Tabelę z %n punktami zapisano jako %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>rysunek wyczyszczony</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>nic nie narysowano</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>Jeden punkt, %1 s</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>na punkcie %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>na punktach %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>Jeden punkt, 1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n punkt, od %1 do %2 s</numerusform>
            <numerusform>%n punkty, od %1 do %2 s</numerusform>
            <numerusform>%n punktów, od %1 do %2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n punkt poza prawą krawędzią</numerusform>
            <numerusform>%n punkty poza prawą krawędzią</numerusform>
            <numerusform>%n punktów poza prawą krawędzią</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n punkt poza dolną krawędzią</numerusform>
            <numerusform>%n punkty poza dolną krawędzią</numerusform>
            <numerusform>%n punktów poza dolną krawędzią</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n punkt poza lewą krawędzią</numerusform>
            <numerusform>%n punkty poza lewą krawędzią</numerusform>
            <numerusform>%n punktów poza lewą krawędzią</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n punkt poza górną krawędzią</numerusform>
            <numerusform>%n punkty poza górną krawędzią</numerusform>
            <numerusform>%n punktów poza górną krawędzią</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Rysunek</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>dźwięk włączony</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>dźwięk wyłączony</translation>
    </message>
</context>
<context>
    <name>shell::MDIForm1</name>
    <message>
        <source>MDIForm1</source>
        <extracomment>The main window&apos;s own name, in its title bar.</extracomment>
        <translation>MDIForm1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Pole 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Pole 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są w tej chwili niedostępne</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Ten program można swobodnie kopiować do celów dydaktycznych, ale nie wolno go sprzedawać.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info o &amp;systemie...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Pomoc 1 -- Informacje ogólne</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Wybierz pokaz albo sesję ćwiczeń.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Więcej programów na:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Ten program zaprojektowała firma Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Pytania prosimy kierować do:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
