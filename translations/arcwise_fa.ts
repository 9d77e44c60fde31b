<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>نمایش پنجره‌ها با افزایهٔ سکوی Qt به نام &lt;name&gt;، مانند xcb، wayland یا offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>چیدن پنجره‌ها از راست به چپ.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise، آزمایشگاهی برای پرواز پرتابه‌ها زیر اثر گرانش.
بدون گزینه، پنجره‌هایش را روی میز کار باز می‌کند.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>چاپ همین راهنما و خروج.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>چاپ نام و نسخهٔ برنامه و خروج.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>شروع با بزرگ‌نمایی &lt;percent&gt;، گردشده به نزدیک‌ترین مقدار از 50، 67، 75، 90، 100، 110، 125، 150، 175، 200، 250 و 300، یا با «fit» با بیشترین بزرگ‌نمایی‌ای که هر دو میدان را کامل روی صفحه نشان دهد. Ctrl+Plus، Ctrl+Minus و Ctrl+0 بزرگ‌نمایی را در همهٔ پنجره‌ها تغییر می‌دهند.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>آرگومان ناشناختهٔ «%1».</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>بزرگ‌نمایی «%1» نه درصد است و نه «fit».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>نمایشگری برای نشان دادن پنجره‌ها نیست: برای X11 متغیر DISPLAY یا برای Wayland متغیر WAYLAND_DISPLAY را تنظیم کنید، یا با QT_QPA_PLATFORM سکوی Qt دیگری برگزینید.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>دسترسی به نمایشگر برای نشان دادن پنجره‌ها ممکن نشد: DISPLAY را برای X11 یا WAYLAND_DISPLAY را برای Wayland بررسی کنید، یا با QT_QPA_PLATFORM سکوی Qt دیگری برگزینید.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other.</extracomment>
        <translation>RTL</translation>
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
        <translation>F10 صفحه‌کلید را به نوار منو می‌برد؛ جایی که مرورگر F10 را برای خودش نگه می‌دارد، Alt+M را بزنید. بزرگ‌نمایی مرورگر (Ctrl+به‌علاوه) آزمایشگاه را بزرگ‌تر می‌کند.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>با صفحه‌خوان، حالت تمرکز (فرم‌ها) آن را در آزمایشگاه روشن نگه دارید: Tab و Shift+Tab میان کنترل‌ها جابه‌جا می‌شوند، کلیدهای جهت‌نما میان گزینه‌ها انتخاب می‌کنند و نقطه‌های نمودار را یکی‌یکی می‌پیمایند، P پرواز را پخش می‌کند و M صدای آن را خاموش یا روشن می‌کند.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>در حال بارگذاری Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>بارگذاری‌شده: %1٪</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>در حال آغاز Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>این مرورگر نمی‌تواند Arcwise را اجرا کند</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise در مرورگر به WebAssembly و WebGL نیاز دارد. لطفاً از Chrome، Edge، Firefox یا Safari تازه با اجازهٔ شتاب‌دهی سخت‌افزاری استفاده کنید، یا برنامهٔ رومیزی Linux یا Windows را نصب کنید.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise متوقف شد</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>برنامه متوقف شد: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise پایان یافت</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>آغاز دوبارهٔ Arcwise</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>رسم</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>مسئلهٔ تازه</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>پاسخ‌ها</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>زمان(sec)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>بزرگ‌نمایی Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>سرعت(m/sec)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>لحظه</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>مقیاس قائم</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>تنظیم کف</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>مقیاس افقی</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>نوع حرکت</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>فقط قائم</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>فقط افقی</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>افقی و قائم</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>فاصلهٔ افقی(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>مقیاس</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>پاسخ</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>فاصلهٔ قائم(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>خط فاصلهٔ افقی</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>خط فاصلهٔ قائم</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>خط کف</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>میدان 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>معادله‌های پرتابه</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>تمرین‌ها</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بستن</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 ثانیه</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>بدون پاسخ</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 متر افقی، %2 متر پایین</translation>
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
        <translation>رسم</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>مسئلهٔ تازه</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>پاسخ</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>مقیاس افقی</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>مقیاس قائم</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>شمارهٔ بازه</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>گزینهٔ نمایش</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>فقط بازه</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>فقط زمان</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>زمان/بازه</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>نوع حرکت</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>فقط قائم</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>افقی و قائم</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>فقط افقی</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>برد(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>ارتفاع(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>تنظیم‌ها</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>زاویه(درجه)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>سرعت(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>تعداد بازه‌ها</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>طول بازه(sec)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>قائم</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>مکان افقی خط‌های متقاطع</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>مکان قائم خط‌های متقاطع</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>میدان 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>معادله‌های پرتابه</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>تمرین‌ها</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>بازهٔ %1، %2 ثانیه</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>بدون پاسخ</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 متر افقی، %2 متر ارتفاع</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. میدان 1 پرتابه‌ای را نشان می‌دهد که از بالای یک بلندی به‌طور افقی پرتاب شده است. حرکت افقی آن را فقط سرعت افقی‌اش تعیین می‌کند و حرکت قائم آن را قانون گرانش. از ترکیب این دو حرکت، مسیر پرتابه پدید می‌آید.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. خط‌های قرمز افقی و قائم با دو لغزنده جابه‌جا می‌شوند و مکان پرتابه نمایش داده می‌شود. برای سنجیدن دقت اندازه‌گیری‌تان روی «پاسخ‌ها» کلیک کنید.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. دکمهٔ «رسم» مکان‌های پرتابه را نشان می‌دهد. می‌توانید فقط حرکت افقی، فقط حرکت قائم یا ترکیب هر دو را رسم کنید.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. اگر هنگام جابه‌جا کردن خط‌های قرمز نمودار پاک شد، با «رسم» دوباره رسمش کنید.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. «پاک کردن» نمودار را برای رسم بعدی پاک می‌کند و «بازنشانی» مقدارهای اصلی نمونه را برمی‌گرداند.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. برای یافتن مکان دقیق، در «نمایش» گزینهٔ «زمان» را برگزینید و رسم کنید. سپس زمان را در خانهٔ «لحظه» بنویسید و روی «پاسخ‌ها» کلیک کنید.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. جای کف (خط سیاه) با لغزندهٔ سمت راست تنظیم می‌شود.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>راهنمای 2 - دربارهٔ میدان 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. وقتی با ابزارهای میدان 1 آشنا شدید، «مسئلهٔ تازه» را بزنید تا پرتابهٔ تازه‌ای بگیرید.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. زمان و بزرگ‌نمایی Y را (مانند 0.5) طوری تنظیم کنید که مسیر همهٔ میدان را پر کند. کف را بالا یا پایین ببرید تا پرتابه در آخرین مکانش روی کف بنشیند.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. یکی از تصویرهای حرکت را برگزینید و خط‌های قرمز را آن‌قدر جابه‌جا کنید که در مرکز آن یکدیگر را قطع کنند.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. زمان را تعیین کنید و آن را در خانهٔ «لحظه» بنویسید.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. روی «پاسخ‌ها» کلیک کنید تا مکان دقیق پرتابه را در آن زمان ببینید.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>راهنما: تمرین‌ها</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. میدان 2 پرتابه‌ای را نشان می‌دهد که با زاویه پرتاب شده است. حرکت افقی آن را فقط سرعت افقی‌اش تعیین می‌کند و حرکت قائم آن را قانون گرانش. از ترکیب این دو حرکت، مسیر پرتابه پدید می‌آید.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. خط‌های قرمز افقی و قائم با دو لغزنده جابه‌جا می‌شوند و مکان پرتابه نمایش داده می‌شود. برای سنجیدن دقت اندازه‌گیری‌تان روی «پاسخ» کلیک کنید.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. دکمهٔ «رسم» مکان‌های پرتابه را نشان می‌دهد. می‌توانید فقط حرکت افقی، فقط حرکت قائم یا ترکیب هر دو را رسم کنید.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. اگر هنگام جابه‌جا کردن خط‌های قرمز نمودار پاک شد، با «رسم» دوباره رسمش کنید.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. «پاک کردن» نمودار را برای رسم بعدی پاک می‌کند و «بازنشانی» مقدارهای اصلی نمونه را برمی‌گرداند.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. برای یافتن مقدارهای دقیق مکان، نمایشی با بازه برگزینید و رسم کنید. سپس شمارهٔ بازه را در خانهٔ «شمارهٔ بازه» بنویسید و روی «پاسخ» کلیک کنید.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. با بزرگ‌نمایی افقی و قائم (مانند 0.5) می‌توان جای مسیر را روی صفحه تنظیم کرد.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>راهنمای 5 - دربارهٔ میدان 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. وقتی با ابزارهای میدان 2 آشنا شدید، «مسئلهٔ تازه» را بزنید تا پرتابهٔ تازه‌ای بگیرید.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. تعداد بازه‌ها و بزرگ‌نمایی‌ها را طوری تنظیم کنید که مسیر همهٔ میدان را پر کند.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. نقطه‌ای از مسیر را برگزینید و خط‌های قرمز را آن‌قدر جابه‌جا کنید که در مرکز آن یکدیگر را قطع کنند.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. شمارهٔ بازه را تعیین کنید و آن را در خانهٔ «شمارهٔ بازه» بنویسید.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. روی «پاسخ» کلیک کنید تا مکان دقیق پرتابه را در آن بازه ببینید.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>توجه: اگر سرعت خیلی زیاد باشد، شاید برای بزرگ‌نمایی‌ها عددهای اعشاری با نقطه، مانند 0.15 یا 0.2، لازم شود.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>راهنما: تمرین‌ها</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. مکان افقی پرتابه را سرعت افقی تعیین می‌کند. معادلهٔ حرکت چنین است:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = فاصلهٔ افقی</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = سرعت افقی</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = زمان</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. مکان قائم پرتابه را سرعت قائم تعیین می‌کند و این سرعت فقط به نیروی گرانش بستگی دارد. معادلهٔ حرکت چنین است:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = فاصلهٔ قائم</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. از ترکیب این دو حرکت، معادلهٔ مسیر پرواز به دست می‌آید که یک سهمی است.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>معادله‌های پرتابه</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. مکان افقی پرتابه را سرعت افقی تعیین می‌کند. معادلهٔ حرکت چنین است:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = فاصلهٔ افقی</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = سرعت پرتاب</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = سرعت افقی</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = زاویهٔ پرتاب با افق</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = زمان</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. مکان قائم پرتابه را سرعت قائم تعیین می‌کند و این سرعت به سرعت قائم اولیه و نیروی گرانش بستگی دارد. معادلهٔ حرکت چنین است:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = فاصلهٔ قائم</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = سرعت قائم اولیه</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. از ترکیب این دو حرکت، معادلهٔ مسیر پرواز به دست می‌آید که یک سهمی است.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>معادله‌های پرتابه</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>کپی تصویر</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>ذخیرهٔ تصویر…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>کپی جدول</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>ذخیرهٔ جدول…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>هنوز چیزی رسم نشده، پس هنوز جدولی نیست.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>بازه</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>زمان (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>فاصلهٔ افقی (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>فاصلهٔ عمودی (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>تصویر با نام %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>ذخیرهٔ %1 ممکن نشد</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>تصویر کپی شد</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>تصویر PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>تصویر PNG با اندازهٔ دوبرابر، برای چاپ (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>سند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>جدول CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>جدول %n نقطه کپی شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>جدول %n نقطه با نام %1 ذخیره شد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>نمودار پاک شد</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>چیزی رسم نشده</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n نقطه، از %1 تا %2 ثانیه</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 نقطه، در 1 ثانیه</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 نقطه، در %1 ثانیه</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n بیرون از لبهٔ راست</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n بیرون از لبهٔ پایین</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n بیرون از لبهٔ چپ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n بیرون از لبهٔ بالا</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>روی نقطهٔ %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>روی نقطه‌های %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>نمودار</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>نسخهٔ %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>صدا روشن</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>صدا خاموش</translation>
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
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>میدان 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>میدان 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>اطلاعات سیستم اکنون در دسترس نیست</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>رونوشت‌برداری آزاد از این برنامه برای آموزش رواست، اما فروش آن نه.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;اطلاعات سیستم...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>دربارهٔ %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>خوش آمدید</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>راهنمای 1 -- آگاهی‌های کلی</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. یکی از دو بخش «نمایش آموزشی» یا «تمرین» را برگزینید.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. نرم‌افزارهای دیگر در این نشانی هست:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. این برنامه را Pellmore طراحی کرده است</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. همهٔ پرسش‌ها را به این نشانی بفرستید:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بستن</translation>
    </message>
</context>
</TS>
