<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Pencereleri &lt;name&gt; Qt platform eklentisiyle gösterir, örneğin xcb, wayland ya da offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Pencereleri sağdan sola yerleştirir.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, yer çekimi altında atılan cisimlerin uçuşunu inceleyen bir laboratuvar.
Seçenek verilmezse pencerelerini masaüstünde açar.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Bu yardımı yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Programın adını ve sürümünü yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman “%1”.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>pencerelerin gösterileceği bir ekran yok: X11 için DISPLAY ya da Wayland için WAYLAND_DISPLAY değişkenini ayarlayın veya QT_QPA_PLATFORM ile başka bir Qt platformu seçin.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>pencerelerin gösterileceği ekrana ulaşılamadı: X11 için DISPLAY ya da Wayland için WAYLAND_DISPLAY değişkenini denetleyin veya QT_QPA_PLATFORM ile başka bir Qt platformu seçin.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>&lt;percent&gt; yakınlaştırmayla başlar; değer 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 ve 300 arasından en yakınına yuvarlanır. “fit” verilirse iki alanı da ekrana bütünüyle sığdıran en büyük yakınlaştırma kullanılır. Ctrl+Artı, Ctrl+Eksi ve Ctrl+0 her penceredeki yakınlaştırmayı değiştirir.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>“%1” yakınlaştırması ne bir yüzde ne de “fit”.</translation>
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
        <translation>F10 klavyeyi menü çubuğuna götürür; tarayıcının F10’u kendine ayırdığı yerde Alt+M’ye basın. Tarayıcı yakınlaştırması (Ctrl+Artı) laboratuvarı büyütür.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Ekran okuyucuyla laboratuvarda odak (form) kipini açık tutun: Tab ve Shift+Tab denetimler arasında geçer, ok tuşları seçenekler arasından seçer ve grafiğin noktaları boyunca ilerler, P uçuşu çalar ve M sesini kapatır ya da açar.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise yükleniyor…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Yüklendi: %%1</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise başlatılıyor…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Bu tarayıcı Arcwise’ı çalıştıramaz</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Tarayıcıda Arcwise için WebAssembly ve WebGL gerekir. Donanım hızlandırmasına izin verilmiş güncel bir Chrome, Edge, Firefox veya Safari kullanın ya da Linux veya Windows için masaüstü programını kurun.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise durdu</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Program durdu: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise sona erdi</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise’ı yeniden başlat</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Yeni soru</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Zaman(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y büyütme</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Hız(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Düşey ölçek</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Zemin</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Yatay ölçek</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Hareket türleri</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Yalnız düşey</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Yalnız yatay</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Yatay ve düşey</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Yatay(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Düşey(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Yatay uzaklık çizgisi</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Düşey uzaklık çizgisi</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Zemin çizgisi</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Alan 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Hareket denklemleri</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Alıştırmalar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>cevap yok</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>yatay %1 metre, aşağı %2 metre</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 saniye</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n saniye</numerusform>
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
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Yeni soru</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Yatay ölçek</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Düşey ölçek</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Zaman/aralık</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Hareket türleri</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Yalnız düşey</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Yatay ve düşey</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Yalnız yatay</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Yatay(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Düşey(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Açı(derece)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Hız(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Aralıklar</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Adım Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Büyütme</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Düşey</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Artı imlecin yatay konumu</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Artı imlecin düşey konumu</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Alan 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Hareket denklemleri</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Alıştırmalar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>aralık %1, %2 saniye</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>cevap yok</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>yatay %1 metre, yükseklik %2 metre</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Alan 1 yatay atışı gösterir: bir cisim bir yükseltinin tepesinden yatay olarak fırlatılır. Cismin yatay doğrultudaki hareketini yalnızca yatay hızı belirler. Düşey doğrultudaki hareketini ise yer çekimi yasası belirler. Bu iki hareketin birleşimi cismin yörüngesini oluşturur.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Yatay ve düşey kırmızı çizgiler iki kaydırma çubuğuyla hareket ettirilir. Cismin konumu gösterilir. Ölçümünüzün doğruluğunu “Cevaplar” düğmesine tıklayarak belirleyebilirsiniz.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. “Çiz” düğmesi cismin konumlarını gösterir. Yalnız yatay hareketi, yalnız düşey hareketi ya da yatay ve düşey hareketlerin birleşimini çizebilirsiniz.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Kırmızı çizgileri hareket ettirirken çizim silinirse “Çiz” düğmesiyle yeniden çizilebilir.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Bir sonraki çizime hazırlık olarak çizimi “Temizle” düğmesiyle silin. Öğretici örneğin başlangıç değerlerine dönmek için “Sıfırla” düğmesini kullanın.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Kesin konumu bulmak için “Zaman” seçeneğini seçip cismin hareketini çizin. İstediğiniz saniyeyi “Aralık” kutusuna yazın, sonra sonuçları görmek için “Cevaplar” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Zeminin konumu (siyah çizgi) en sağdaki kaydırma çubuğuyla ayarlanır.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Yardım 2 - Alan 1 Bilgileri</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Alan 1&apos;deki çeşitli araçları kullanmayı öğrendiğinizde “Yeni soru” düğmesine tıklayın. Böylece yeni bir cisim elde edersiniz.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Zamanı ve Y büyütmesini (ondalık sayılar noktayla) yörünge tüm alanı dolduracak şekilde ayarlayın. Zemini, cismin son konumu zeminin üzerinde duracak şekilde yükseltin ya da alçaltın.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Hareketin bir görüntüsünü seçin. Yatay ve düşey kırmızı çizgileri görüntünün merkezinde kesişene kadar kaydırın.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Zamanı belirleyin ve bu değeri “Aralık” kutusuna yazın.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Cismin seçilen zamandaki tam konumunu görmek için “Cevaplar” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Yardım: Alıştırmalar</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Alan 2 eğik atışı gösterir: bir cisim belirli bir açıyla fırlatılır. Cismin yatay doğrultudaki hareketini yalnızca yatay hızı belirler. Düşey doğrultudaki hareketini ise yer çekimi yasası belirler. Bu iki hareketin birleşimi cismin yörüngesini oluşturur.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Yatay ve düşey kırmızı çizgiler iki kaydırma çubuğuyla hareket ettirilir. Cismin konumu gösterilir. Ölçümünüzün doğruluğunu “Cevap” düğmesine tıklayarak belirleyebilirsiniz.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. “Çiz” düğmesi cismin konumlarını gösterir. Yalnız yatay hareketi, yalnız düşey hareketi ya da yatay ve düşey hareketlerin birleşimini çizebilirsiniz.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Kırmızı çizgileri hareket ettirirken grafik silinirse “Çiz” düğmesiyle yeniden çizilebilir.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Bir sonraki çizime hazırlık olarak çizimi “Temizle” düğmesiyle silin. Örnekteki başlangıç değerlerine dönmek için “Sıfırla” düğmesini kullanın.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Kesin konum değerlerini bulmak için aralık içeren bir etiket seçip cismin hareketini çizin. Aralığın numarasını “Aralık” kutusuna yazın, sonra sonuçları görmek için “Cevap” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Yatay ve düşey büyütme (ondalık sayılar noktayla, ör. 0.5) yörüngenin ekrandaki konumunu ayarlamaya yarar.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Yardım 5 - Alan 2 Bilgileri</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Alan 2&apos;deki çeşitli araçları kullanmayı öğrendiğinizde “Yeni soru” düğmesine tıklayın. Böylece yeni bir cisim elde edersiniz.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Zaman aralıklarını ve büyütmeyi, yörünge tüm alanı dolduracak şekilde ayarlayın.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Yörüngeden bir görüntü seçin. Yatay ve düşey kırmızı çizgileri görüntünün merkezinde kesişene kadar kaydırın.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Zaman aralığını belirleyin ve bu değeri “Aralık” kutusuna yazın.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Cismin seçilen zaman aralığındaki tam konumunu görmek için “Cevap” düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Not: Hızlar çok büyükse büyütme için 0.15 ya da 0.2 gibi ondalık değerler (noktayla) gerekebilir.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Yardım: Alıştırmalar</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Cismin yatay konumunu yatay hız belirler. Hareket denklemi şudur:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = yatay uzaklık</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = yatay hız</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = zaman</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Cismin düşey konumunu düşey hız belirler. Düşey hızı da yalnızca yer çekimi kuvveti belirler. Hareket denklemi şudur:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = düşey uzaklık</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Bu iki hareketin birleşimi, bir parabol olan uçuş yörüngesinin denklemini verir.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Hareket denklemleri</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Cismin yatay konumunu yatay hız belirler. Hareket denklemi şudur:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = X eksenindeki uzaklık</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = cismin fırlatılma hızı</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = yatay hız</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = cismin ilk yükselme açısı</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = zaman</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Cismin düşey konumunu düşey hız belirler. Düşey hızı da ilk düşey hız ve yer çekimi kuvveti belirler. Hareket denklemi şudur:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = düşey uzaklık</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = ilk düşey hız</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Bu iki hareketin birleşimi, bir parabol olan uçuş yörüngesinin denklemini verir.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Hareket denklemleri</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Resmi kaydet…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabloyu kopyala</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Tabloyu kaydet…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Hiçbir şey çizilmedi, bu yüzden henüz tablo yok.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zaman (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Yatay uzaklık (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Dikey uzaklık (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Resim %1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 kaydedilemedi</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Resim kopyalandı</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>İki kat büyüklükte PNG resmi, baskı için (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV tablosu (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>%n noktalık tablo kopyalandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n noktalık tablo %1 olarak kaydedildi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>çizim temizlendi</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>hiçbir şey çizilmedi</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 nokta, %1 saniyede</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>noktanın üzerinde: %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>noktaların üzerinde: %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 nokta, 1 saniyede</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n nokta, %1 ile %2 saniye arası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n tanesi sağ kenarın ötesinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n tanesi alt kenarın ötesinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n tanesi sol kenarın ötesinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n tanesi üst kenarın ötesinde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Çizim</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>ses açık</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>ses kapalı</translation>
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
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Alan 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Alan 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem bilgisi şu anda kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Bu program öğretim için serbestçe kopyalanabilir, ancak satılamaz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistem bilgisi...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 Hakkında</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Yardım 1 -- Genel Bilgiler</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Gösteri ya da alıştırma oturumunu seçin.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Diğer yazılımlar için:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Bu program Pellmore tarafından tasarlandı</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Tüm sorularınızı şu adrese iletin:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
