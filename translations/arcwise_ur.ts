<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>ونڈوز کو Qt کے پلیٹ فارم پلگ اِن &lt;name&gt; کے ذریعے دکھائیں، جیسے xcb، wayland یا offscreen۔</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>ونڈوز کو دائیں سے بائیں ترتیب دیں۔</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise، کششِ ثقل کے تحت پروجیکٹائل کی پرواز کی تجربہ گاہ۔
آپشنز کے بغیر یہ اپنی ونڈوز ڈیسک ٹاپ پر کھولتا ہے۔</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>یہ مدد دکھا کر بند کریں۔</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>پروگرام کا نام اور ورژن دکھا کر بند کریں۔</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>&lt;percent&gt; زوم سے شروع کریں، جسے 50، 67، 75، 90، 100، 110، 125، 150، 175، 200، 250 اور 300 میں سے قریب ترین قدر پر لے جایا جاتا ہے، یا &quot;fit&quot; کے ساتھ اس سب سے بڑے زوم پر جس میں دونوں فیلڈز اسکرین پر پوری نظر آئیں۔ Ctrl+Plus، Ctrl+Minus اور Ctrl+0 ہر ونڈو میں زوم بدلتے ہیں۔</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>غیر متوقع آرگومنٹ &apos;%1&apos;۔</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>زوم &apos;%1&apos; نہ فیصد ہے نہ &quot;fit&quot;۔</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>ونڈوز دکھانے کے لیے کوئی ڈسپلے موجود نہیں: X11 کے لیے DISPLAY یا Wayland کے لیے WAYLAND_DISPLAY مقرر کریں، یا QT_QPA_PLATFORM سے کوئی اور Qt پلیٹ فارم منتخب کریں۔</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>ونڈوز دکھانے کے لیے ڈسپلے تک رسائی نہ ہو سکی: X11 کے لیے DISPLAY یا Wayland کے لیے WAYLAND_DISPLAY جانچیں، یا QT_QPA_PLATFORM سے کوئی اور Qt پلیٹ فارم منتخب کریں۔</translation>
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
        <translation>F10 کی بورڈ کو مینو بار پر لے جاتا ہے؛ جہاں براؤزر F10 اپنے لیے رکھتا ہے وہاں Alt+M دبائیں۔ براؤزر زوم (Ctrl+Plus) تجربہ گاہ کو بڑا کرتا ہے۔</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>اسکرین ریڈر کے ساتھ تجربہ گاہ کے اندر اس کا فوکس (فارم) موڈ آن رکھیں: Tab اور Shift+Tab کنٹرولز کے درمیان لے جاتے ہیں، تیر والی کلیدیں اختیارات میں سے چنتی ہیں اور پلاٹ کے نقطوں پر آگے بڑھتی ہیں، P پرواز سناتی ہے اور M اس کی آواز بند یا چالو کرتی ہے۔</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise لوڈ ہو رہا ہے…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>لوڈ ہو گیا: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise شروع ہو رہا ہے…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>یہ براؤزر Arcwise نہیں چلا سکتا</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>براؤزر میں Arcwise کو WebAssembly اور WebGL درکار ہیں۔ براہ کرم ہارڈویئر ایکسلریشن کی اجازت کے ساتھ نیا Chrome، Edge، Firefox یا Safari استعمال کریں، یا Linux یا Windows کا ڈیسک ٹاپ پروگرام انسٹال کریں۔</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise رک گیا</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>پروگرام رک گیا: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise ختم ہو گیا ہے</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise دوبارہ شروع کریں</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>پلاٹ کریں</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ری سیٹ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>نیا سوال</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>جوابات</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>وقت(sec)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y میگنیفائر</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>ولاسٹی(m/sec)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>لمحہ</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>عمودی پیمانہ</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>فرش</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>افقی پیمانہ</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>حرکت</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>صرف عمودی</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>صرف افقی</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>افقی اور عمودی</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>نمائش</translation>
    </message>
    <message>
        <source>None</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>وقت</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>افقی فاصلہ(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>پیمانہ</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>جواب</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>عمودی فاصلہ(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>افقی فاصلے کی لکیر</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>عمودی فاصلے کی لکیر</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>فرش کی لکیر</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>فیلڈ 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>پروجیکٹائل کی مساواتیں</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>مشقیں</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n سیکنڈ</numerusform>
            <numerusform>%n سیکنڈ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 سیکنڈ</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>کوئی جواب نہیں</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>افقی %1 میٹر، نیچے کی طرف %2 میٹر</translation>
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
        <translation>پلاٹ کریں</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ری سیٹ</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>نیا سوال</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>جواب</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>افقی پیمانہ</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>عمودی پیمانہ</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>وقفہ نمبر</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>نمائش</translation>
    </message>
    <message>
        <source>None</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>صرف وقفہ</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>صرف وقت</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>وقت/وقفہ</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>حرکت</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>صرف عمودی</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>افقی اور عمودی</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>صرف افقی</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>فاصلہ(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>بلندی(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>زاویہ(ڈگری)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>ولاسٹی(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>وقفوں کی تعداد</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>وقفہ(sec)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>میگنیفائر</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>متقاطع لکیروں کا افقی مقام</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>متقاطع لکیروں کا عمودی مقام</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>فیلڈ 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>پروجیکٹائل کی مساواتیں</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>مشقیں</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>وقفہ %1، %2 سیکنڈ</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>کوئی جواب نہیں</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>افقی %1 میٹر، بلندی %2 میٹر</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. فیلڈ 1 ایک ایسا پروجیکٹائل دکھاتا ہے جو کسی بلندی کی چوٹی سے افقی سمت میں پھینکا گیا ہو۔ افقی سمت میں اس کی حرکت صرف اس کی افقی ولاسٹی سے طے ہوتی ہے، اور عمودی سمت میں اس کی حرکت کششِ ثقل کے قانون سے۔ ان دونوں حرکتوں کے ملنے سے اس کا راستہ بنتا ہے۔</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. افقی اور عمودی سرخ لکیریں دونوں سلائیڈرز سے ہلائی جاتی ہیں، اور پروجیکٹائل کا مقام دکھایا جاتا ہے۔ اپنی پیمائش کی درستی جانچنے کے لیے «جوابات» پر کلک کریں۔</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. «پلاٹ کریں» کا بٹن پروجیکٹائل کے مقامات دکھاتا ہے۔ آپ صرف افقی حرکت، صرف عمودی حرکت، یا دونوں حرکتیں ایک ساتھ پلاٹ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. اگر سرخ لکیریں ہلاتے ہوئے پلاٹ مٹ جائے تو «پلاٹ کریں» سے اسے دوبارہ بنائیں۔</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. اگلے پلاٹ کی تیاری کے لیے «صاف کریں» سے پلاٹ مٹائیں۔ «ری سیٹ» مثال کی اصل قدریں واپس لاتا ہے۔</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. درست مقام جاننے کے لیے نمائش میں «وقت» چنیں اور پروجیکٹائل کو پلاٹ کریں۔ پھر «لمحہ» کے خانے میں وقت لکھیں اور نتیجہ دیکھنے کے لیے «جوابات» پر کلک کریں۔</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. فرش (سیاہ لکیر) کی جگہ سب سے دائیں والے سلائیڈر سے بدلی جاتی ہے۔</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>مدد 2 - فیلڈ 1 کی معلومات</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. فیلڈ 1 کے اوزار سیکھ کر «نیا سوال» پر کلک کریں اور نیا پروجیکٹائل لیں۔</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. وقت اور Y میگنیفائر (اعشاریہ نقطے کے ساتھ، جیسے 0.5) اس طرح رکھیں کہ راستہ پوری فیلڈ کو بھر دے۔ فرش کو اوپر یا نیچے کریں تاکہ آخری مقام پر پروجیکٹائل فرش پر ٹکا ہوا نظر آئے۔</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. حرکت کی ایک تصویر چنیں۔ افقی اور عمودی سرخ لکیروں کو اتنا ہلائیں کہ وہ اس کے مرکز پر ایک دوسرے کو کاٹیں۔</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. وقت معلوم کریں اور اسے «لمحہ» کے خانے میں لکھیں۔</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. چنے ہوئے وقت پر پروجیکٹائل کا درست مقام دیکھنے کے لیے «جوابات» پر کلک کریں۔</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>مدد: مشقیں</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. فیلڈ 2 ایک ایسا پروجیکٹائل دکھاتا ہے جو کسی زاویے پر پھینکا گیا ہو۔ افقی سمت میں اس کی حرکت صرف اس کی افقی ولاسٹی سے طے ہوتی ہے، اور عمودی سمت میں اس کی حرکت کششِ ثقل کے قانون سے۔ ان دونوں حرکتوں کے ملنے سے اس کا راستہ بنتا ہے۔</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. افقی اور عمودی سرخ لکیریں دونوں سلائیڈرز سے ہلائی جاتی ہیں، اور پروجیکٹائل کا مقام دکھایا جاتا ہے۔ اپنی پیمائش کی درستی جانچنے کے لیے «جواب» پر کلک کریں۔</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. «پلاٹ کریں» کا بٹن پروجیکٹائل کے مقامات دکھاتا ہے۔ آپ صرف افقی حرکت، صرف عمودی حرکت، یا دونوں حرکتیں ایک ساتھ پلاٹ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. اگر سرخ لکیریں ہلاتے ہوئے گراف مٹ جائے تو «پلاٹ کریں» سے اسے دوبارہ بنائیں۔</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. اگلے پلاٹ کی تیاری کے لیے «صاف کریں» سے پلاٹ مٹائیں۔ «ری سیٹ» مثال کی اصل قدریں واپس لاتا ہے۔</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. مقام کی درست قدریں جاننے کے لیے ایسی نمائش چنیں جس میں وقفہ ہو، اور پروجیکٹائل کو پلاٹ کریں۔ پھر «وقفہ نمبر» کے خانے میں وقفے کا نمبر لکھیں اور نتیجہ دیکھنے کے لیے «جواب» پر کلک کریں۔</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. افقی اور عمودی میگنیفائر (اعشاریہ نقطے کے ساتھ، جیسے 0.5) سے اسکرین پر راستے کی جگہ ٹھیک کی جا سکتی ہے۔</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>مدد 5 - فیلڈ 2 کی معلومات</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. فیلڈ 2 کے اوزار سیکھ کر «نیا سوال» پر کلک کریں اور نیا پروجیکٹائل لیں۔</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. وقفوں کی تعداد اور میگنیفائر اس طرح رکھیں کہ راستہ پوری فیلڈ کو بھر دے۔</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. راستے کی ایک تصویر چنیں۔ افقی اور عمودی سرخ لکیروں کو اتنا ہلائیں کہ وہ اس کے مرکز پر ایک دوسرے کو کاٹیں۔</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. وقفے کا نمبر معلوم کریں اور اسے «وقفہ نمبر» کے خانے میں لکھیں۔</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. چنے ہوئے وقفے پر پروجیکٹائل کا درست مقام دیکھنے کے لیے «جواب» پر کلک کریں۔</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>نوٹ: ولاسٹی بہت زیادہ ہو تو میگنیفائر کے لیے 0.15 یا 0.2 جیسی اعشاری قدریں (نقطے کے ساتھ) لینی پڑ سکتی ہیں۔</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>مدد: مشقیں</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. پروجیکٹائل کا افقی مقام افقی ولاسٹی سے طے ہوتا ہے۔ حرکت کی مساوات یہ ہے:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = افقی فاصلہ</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = افقی ولاسٹی</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = وقت</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. پروجیکٹائل کا عمودی مقام عمودی ولاسٹی سے طے ہوتا ہے، اور یہ ولاسٹی صرف کششِ ثقل کی قوت سے طے ہوتی ہے۔ حرکت کی مساوات یہ ہے:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = عمودی فاصلہ</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. دونوں حرکتوں کے ملنے سے پرواز کے راستے کی مساوات ملتی ہے، جو قطعِ مکافی ہے۔</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>پروجیکٹائل کی مساواتیں</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. پروجیکٹائل کا افقی مقام افقی ولاسٹی سے طے ہوتا ہے۔ حرکت کی مساوات یہ ہے:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = افقی فاصلہ</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = پھینکتے وقت پروجیکٹائل کی ولاسٹی</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = افقی ولاسٹی</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = افق کے ساتھ پروجیکٹائل کا ابتدائی زاویہ</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = وقت</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. پروجیکٹائل کا عمودی مقام عمودی ولاسٹی سے طے ہوتا ہے، اور یہ ولاسٹی ابتدائی عمودی ولاسٹی اور کششِ ثقل کی قوت سے طے ہوتی ہے۔ حرکت کی مساوات یہ ہے:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = عمودی فاصلہ</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = ابتدائی عمودی ولاسٹی</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. دونوں حرکتوں کے ملنے سے پرواز کے راستے کی مساوات ملتی ہے، جو قطعِ مکافی ہے۔</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>پروجیکٹائل کی مساواتیں</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>تصویر کاپی کریں</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>تصویر محفوظ کریں…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>جدول کاپی کریں</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>جدول محفوظ کریں…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>ابھی کچھ نہیں بنایا گیا، اس لیے ابھی کوئی جدول نہیں۔</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>سیکنڈ</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>وقفہ</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>وقت (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>افقی فاصلہ (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>عمودی فاصلہ (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>تصویر %1 کے نام سے محفوظ ہو گئی</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 محفوظ نہیں ہو سکی</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>تصویر کاپی ہو گئی</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG تصویر (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>دگنے سائز کی PNG تصویر، چھپائی کے لیے (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF دستاویز (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV جدول (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>%n نقطے کا جدول کاپی ہو گیا</numerusform>
            <numerusform>%n نقطوں کا جدول کاپی ہو گیا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n نقطے کا جدول %1 کے نام سے محفوظ ہو گیا</numerusform>
            <numerusform>%n نقطوں کا جدول %1 کے نام سے محفوظ ہو گیا</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>پلاٹ صاف ہو گیا</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>کچھ پلاٹ نہیں ہوا</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n نقطہ، %1 سے %2 سیکنڈ تک</numerusform>
            <numerusform>%n نقطے، %1 سے %2 سیکنڈ تک</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 نقطہ، 1 سیکنڈ پر</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 نقطہ، %1 سیکنڈ پر</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n دائیں کنارے سے باہر</numerusform>
            <numerusform>%n دائیں کنارے سے باہر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n نچلے کنارے سے باہر</numerusform>
            <numerusform>%n نچلے کنارے سے باہر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n بائیں کنارے سے باہر</numerusform>
            <numerusform>%n بائیں کنارے سے باہر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n اوپری کنارے سے باہر</numerusform>
            <numerusform>%n اوپری کنارے سے باہر</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>%1 والے نقطے پر</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>%1 والے نقطوں پر</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>پلاٹ</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>ورژن %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>آواز چالو</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>آواز بند</translation>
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
        <translation>مدد</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>فیلڈ 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>فیلڈ 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>تعارف</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>باہر نکلیں</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>سسٹم کی معلومات اس وقت دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>اس پروگرام کو تدریس کے لیے آزادانہ نقل کیا جا سکتا ہے، مگر بیچا نہیں جا سکتا۔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;سسٹم کی معلومات...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 کا تعارف</translation>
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
        <translation>مدد 1 -- عمومی معلومات</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. مظاہرہ یا مشق، دونوں میں سے ایک چنیں۔</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. دوسرے پروگرام یہاں دستیاب ہیں:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. یہ پروگرام Pellmore نے ڈیزائن کیا ہے</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. تمام سوالات اس پتے پر بھیجیں:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
</context>
</TS>
