<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>عرض النوافذ عبر ملحق منصة Qt المسمى &lt;name&gt;، مثل xcb أو wayland أو offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>ترتيب النوافذ من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise، مختبر لحركة المقذوفات تحت تأثير الجاذبية.
بدون خيارات يفتح نوافذه على سطح المكتب.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>طباعة هذه المساعدة ثم الخروج.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>طباعة اسم البرنامج وإصداره ثم الخروج.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>معامل غير متوقع «%1».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>لا توجد شاشة لعرض النوافذ: اضبط DISPLAY لـ X11 أو WAYLAND_DISPLAY لـ Wayland، أو اختر منصة Qt أخرى عبر QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>تعذر الوصول إلى الشاشة لعرض النوافذ: تحقق من DISPLAY لـ X11 أو WAYLAND_DISPLAY لـ Wayland، أو اختر منصة Qt أخرى عبر QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>البدء بتكبير قدره &lt;percent&gt;، مقرَّبًا إلى أقرب القيم 50، 67، 75، 90، 100، 110، 125، 150، 175، 200، 250 و300، أو مع «fit» إلى أكبر تكبير يعرض الحقلين كاملين على الشاشة. تغيّر Ctrl+Plus وCtrl+Minus وCtrl+0 التكبير في كل النوافذ.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>التكبير «%1» ليس نسبة مئوية ولا «fit».</translation>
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
        <translation>يأخذ F10 لوحة المفاتيح إلى شريط القوائم؛ وحيث يحتفظ المتصفح بـ F10 لنفسه، اضغط Alt+M. تكبير المتصفح (Ctrl+زائد) يكبّر المختبر.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>مع قارئ الشاشة، أبقِ وضع التركيز (النماذج) مفعّلًا داخل المختبر: ينتقل Tab وShift+Tab بين عناصر التحكم، وتختار مفاتيح الأسهم بين الخيارات وتتنقل بين نقاط الرسم، ويشغّل P الطيران ويطفئ M صوته أو يشغّله.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>جارٍ تحميل Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>تم التحميل: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>جارٍ تشغيل Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>لا يستطيع هذا المتصفح تشغيل Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>يحتاج Arcwise في المتصفح إلى WebAssembly وWebGL. يُرجى استخدام إصدار حديث من Chrome أو Edge أو Firefox أو Safari مع السماح بتسريع العتاد، أو تثبيت برنامج سطح المكتب لنظام Linux أو Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>توقف Arcwise</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>توقف البرنامج: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>انتهى Arcwise</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>تشغيل Arcwise من جديد</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>ارسم</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>مسألة جديدة</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>الزمن(ث)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>تكبير Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>السرعة(م/ث)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>اللحظة</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>مقياس رأسي</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>الأرضية</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>مقياس أفقي</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>نوع الحركة</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>رأسية فقط</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>أفقية فقط</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>أفقية ورأسية</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الزمن</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>المدى(م)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>السقوط(م)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>خط قياس المدى الأفقي</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>خط قياس مسافة السقوط</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>خط الأرضية</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>الحقل 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>معادلات المقذوف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>تمارين</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>لا إجابات</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>المدى الأفقي %1 م، مسافة السقوط %2 م</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 ث</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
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
        <translation>ارسم</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>مسألة جديدة</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>مقياس أفقي</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>مقياس رأسي</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>رقم الفترة</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>خيارات العرض</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>الفترة فقط</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>الزمن فقط</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>الزمن/الفترة</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>نوع الحركة</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>رأسية فقط</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>أفقية ورأسية</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>أفقية فقط</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>المدى(م)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>الارتفاع(م)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>الضبط</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>الزاوية(درجة)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>السرعة(م/ث)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>عدد الفترات</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>طول الفترة(ث)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>رأسي</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>الموضع الأفقي لخطي التقاطع</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>الموضع الرأسي لخطي التقاطع</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>الحقل 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>معادلات المقذوف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>تمارين</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>الفترة %1، %2 ث</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>لا إجابة</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>المدى الأفقي %1 م، الارتفاع %2 م</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. يمثل الحقل 1 القذف الأفقي: جسم يُقذف أفقيًا من أعلى مرتفع. تتحدد حركته في الاتجاه الأفقي بسرعته الأفقية فقط، وتتحدد حركته في الاتجاه الرأسي بقانون الجاذبية. ومن اجتماع الحركتين يتكون مساره.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. يتحرك الخطان الأحمران الأفقي والرأسي بشريطي التمرير، ويُعرض موضع المقذوف. لمعرفة دقة قياسك انقر زر «الإجابات».</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. يعرض زر «ارسم» مواضع المقذوف. يمكنك رسم الحركة الأفقية وحدها أو الرأسية وحدها أو الحركتين معًا.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. إذا مُحي الرسم أثناء تحريك الخطين الأحمرين فأعد رسمه بزر «ارسم».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. يمسح زر «مسح» الرسم استعدادًا للرسم التالي، ويعيد زر «استعادة» قيم المثال الأصلية.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. لمعرفة الموضع بدقة اختر عرض «الزمن» وارسم المقذوف، ثم اكتب الزمن في خانة «اللحظة» وانقر «الإجابات» لترى النتائج.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. يُضبط موضع الأرضية (الخط الأسود) بشريط التمرير الأيمن.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>مساعدة 2 - معلومات الحقل 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. عندما تتقن أدوات الحقل 1 انقر زر «مسألة جديدة» لتحصل على مقذوف جديد.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. اضبط الزمن وتكبير Y (الكسور العشرية بنقطة، مثل 0.5) حتى يملأ المسار الحقل كله. ارفع الأرضية أو اخفضها حتى يستقر المقذوف عليها في آخر موضع له.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. اختر نقطة من الحركة وحرّك الخطين الأحمرين الأفقي والرأسي حتى يتقاطعا في مركزها.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. حدد الزمن واكتبه في خانة «اللحظة».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. انقر «الإجابات» لترى موضع المقذوف بدقة عند ذلك الزمن.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>مساعدة: تمارين</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. يمثل الحقل 2 القذف المائل: جسم يُقذف بزاوية مع الأفقي. تتحدد حركته في الاتجاه الأفقي بسرعته الأفقية فقط، وتتحدد حركته في الاتجاه الرأسي بقانون الجاذبية. ومن اجتماع الحركتين يتكون مساره.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. يتحرك الخطان الأحمران الأفقي والرأسي بشريطي التمرير، ويُعرض موضع المقذوف. لمعرفة دقة قياسك انقر زر «الإجابة».</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. يعرض زر «ارسم» مواضع المقذوف. يمكنك رسم الحركة الأفقية وحدها أو الرأسية وحدها أو الحركتين معًا.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. إذا مُحي الرسم أثناء تحريك الخطين الأحمرين فأعد رسمه بزر «ارسم».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. يمسح زر «مسح» الرسم استعدادًا للرسم التالي، ويعيد زر «استعادة» قيم المثال الأصلية.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. لمعرفة قيم الموضع بدقة اختر عرضًا فيه الفترة وارسم المقذوف، ثم اكتب رقم الفترة في خانة «رقم الفترة» وانقر «الإجابة» لترى النتائج.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. يُضبط موضع المسار على الشاشة بالتكبير الأفقي والرأسي (الكسور العشرية بنقطة، مثل 0.5).</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>مساعدة 5 - معلومات الحقل 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. عندما تتقن أدوات الحقل 2 انقر زر «مسألة جديدة» لتحصل على مقذوف جديد.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. اضبط عدد الفترات والتكبير حتى يملأ المسار الحقل كله.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. اختر نقطة من المسار وحرّك الخطين الأحمرين الأفقي والرأسي حتى يتقاطعا في مركزها.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. حدد رقم الفترة واكتبه في خانة «رقم الفترة».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. انقر «الإجابة» لترى موضع المقذوف بدقة في تلك الفترة.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>ملاحظة: قد تحتاج إلى قيم عشرية مثل 0.15 أو 0.2 (بنقطة) للتكبير عندما تكون السرعة كبيرة جدًا.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>مساعدة: تمارين</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. يتحدد الموضع الأفقي للمقذوف بالسرعة الأفقية. ومعادلة الحركة هي:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = المدى الأفقي</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = السرعة الأفقية</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = الزمن</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. يتحدد الموضع الرأسي للمقذوف بالسرعة الرأسية، وهذه تحددها الجاذبية وحدها. ومعادلة الحركة هي:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = مسافة السقوط</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. من اجتماع الحركتين نحصل على معادلة المسار، وهي دالة قطع مكافئ.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>معادلات المقذوف</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. يتحدد الموضع الأفقي للمقذوف بالسرعة الأفقية. ومعادلة الحركة هي:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = المسافة</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = سرعة القذف الابتدائية</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = السرعة الأفقية</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = زاوية القذف مع الأفقي</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = الزمن</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. يتحدد الموضع الرأسي للمقذوف بالسرعة الرأسية، وهذه تحددها السرعة الرأسية الابتدائية والجاذبية. ومعادلة الحركة هي:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = الارتفاع</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = السرعة الرأسية الابتدائية</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. من اجتماع الحركتين نحصل على معادلة المسار، وهي دالة قطع مكافئ.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>معادلات المقذوف</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>نسخ الجدول</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>حفظ الجدول…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>لم يُرسم شيء بعد، لذا لا يوجد جدول.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>الثانية</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>الزمن (ث)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>المسافة الأفقية (م)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>المسافة الرأسية (م)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>حُفظت الصورة باسم %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>تعذّر حفظ %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>نُسخت الصورة</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>صورة PNG بضعف الحجم، للطباعة (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>جدول CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>نُسخ جدول من %n نقطة</numerusform>
            <numerusform>نُسخ جدول من نقطة واحدة</numerusform>
            <numerusform>نُسخ جدول من نقطتين</numerusform>
            <numerusform>نُسخ جدول من %n نقاط</numerusform>
            <numerusform>نُسخ جدول من %n نقطة</numerusform>
            <numerusform>نُسخ جدول من %n نقطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>حُفظ جدول من %n نقطة باسم %1</numerusform>
            <numerusform>حُفظ جدول من نقطة واحدة باسم %1</numerusform>
            <numerusform>حُفظ جدول من نقطتين باسم %1</numerusform>
            <numerusform>حُفظ جدول من %n نقاط باسم %1</numerusform>
            <numerusform>حُفظ جدول من %n نقطة باسم %1</numerusform>
            <numerusform>حُفظ جدول من %n نقطة باسم %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>مُسح الرسم</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>لم يُرسم شيء</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>نقطة واحدة، عند %1 ث</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>على النقطة عند %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>على النقاط عند %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>نقطة واحدة، عند 1 ث</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n نقطة، من %1 إلى %2 ث</numerusform>
            <numerusform>نقطة واحدة، من %1 إلى %2 ث</numerusform>
            <numerusform>نقطتان، من %1 إلى %2 ث</numerusform>
            <numerusform>%n نقاط، من %1 إلى %2 ث</numerusform>
            <numerusform>%n نقطة، من %1 إلى %2 ث</numerusform>
            <numerusform>%n نقطة، من %1 إلى %2 ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n نقطة خارج الحافة اليمنى</numerusform>
            <numerusform>نقطة واحدة خارج الحافة اليمنى</numerusform>
            <numerusform>نقطتان خارج الحافة اليمنى</numerusform>
            <numerusform>%n نقاط خارج الحافة اليمنى</numerusform>
            <numerusform>%n نقطة خارج الحافة اليمنى</numerusform>
            <numerusform>%n نقطة خارج الحافة اليمنى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n نقطة خارج الحافة السفلى</numerusform>
            <numerusform>نقطة واحدة خارج الحافة السفلى</numerusform>
            <numerusform>نقطتان خارج الحافة السفلى</numerusform>
            <numerusform>%n نقاط خارج الحافة السفلى</numerusform>
            <numerusform>%n نقطة خارج الحافة السفلى</numerusform>
            <numerusform>%n نقطة خارج الحافة السفلى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n نقطة خارج الحافة اليسرى</numerusform>
            <numerusform>نقطة واحدة خارج الحافة اليسرى</numerusform>
            <numerusform>نقطتان خارج الحافة اليسرى</numerusform>
            <numerusform>%n نقاط خارج الحافة اليسرى</numerusform>
            <numerusform>%n نقطة خارج الحافة اليسرى</numerusform>
            <numerusform>%n نقطة خارج الحافة اليسرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n نقطة خارج الحافة العليا</numerusform>
            <numerusform>نقطة واحدة خارج الحافة العليا</numerusform>
            <numerusform>نقطتان خارج الحافة العليا</numerusform>
            <numerusform>%n نقاط خارج الحافة العليا</numerusform>
            <numerusform>%n نقطة خارج الحافة العليا</numerusform>
            <numerusform>%n نقطة خارج الحافة العليا</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>الرسم</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>الصوت مُشغَّل</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>الصوت مُطفأ</translation>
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
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>الحقل 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>الحقل 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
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
        <translation>معلومات النظام غير متاحة حاليًا</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>يجوز نسخ هذا البرنامج بحرية للتعليم، ولا يجوز بيعه.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;معلومات النظام...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>حول %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>مساعدة 1 -- معلومات عامة</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. اختر العرض التوضيحي أو التدريب.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. برامج أخرى متاحة على:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. صمم هذا البرنامج Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. وجّه أسئلتك إلى:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
