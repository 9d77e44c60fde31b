<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>הצגת החלונות דרך תוסף הפלטפורמה &lt;name&gt; של Qt, כגון xcb, wayland או offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>פריסת החלונות מימין לשמאל.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, מעבדה לתעופה של גופים נזרקים בהשפעת כוח הכובד.
ללא אפשרויות, התוכנה פותחת את חלונותיה על שולחן העבודה.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>הדפסת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>הדפסת שם התוכנה וגרסתה ויציאה.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>פתיחה בהגדלה של &lt;percent&gt;, המעוגלת לערך הקרוב מבין 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 ו־300, או עם &quot;fit&quot; בהגדלה הגדולה ביותר שבה שני השדות נראים במלואם על המסך. Ctrl+Plus, Ctrl+Minus ו־Ctrl+0 משנים את ההגדלה בכל החלונות.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>ארגומנט לא צפוי: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>ההגדלה &apos;%1&apos; אינה אחוז וגם לא &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>אין תצוגה שאפשר להציג עליה את החלונות: יש להגדיר DISPLAY עבור X11 או WAYLAND_DISPLAY עבור Wayland, או לבחור פלטפורמת Qt אחרת באמצעות QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>אין גישה לתצוגה כדי להציג עליה את החלונות: יש לבדוק את DISPLAY עבור X11 או את WAYLAND_DISPLAY עבור Wayland, או לבחור פלטפורמת Qt אחרת באמצעות QT_QPA_PLATFORM.</translation>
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
        <translation>F10 מעביר את המקלדת לשורת התפריטים; היכן שהדפדפן שומר את F10 לעצמו, יש ללחוץ Alt+M. הגדלת הדפדפן (Ctrl+פלוס) מגדילה את המעבדה.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>עם קורא מסך, השאירו את מצב המיקוד (טפסים) שלו פעיל בתוך המעבדה: Tab ו-Shift+Tab עוברים בין הפקדים, מקשי החצים בוחרים בין אפשרויות ועוברים בין נקודות השרטוט, P מנגן את המעוף ו-M מכבה או מדליק את הצליל שלו.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise נטען…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>נטען: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise מופעל…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>דפדפן זה אינו יכול להפעיל את Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise בדפדפן זקוק ל־WebAssembly ול־WebGL. נא להשתמש ב־Chrome, Edge, Firefox או Safari עדכני שבו מותרת האצת חומרה, או להתקין את התוכנית לשולחן העבודה עבור Linux או Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise נעצר</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>התוכנית נעצרה: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise הסתיים</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>הפעלת Arcwise מחדש</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>שרטוט</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>בעיה חדשה</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>תשובות</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>זמן(sec)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>הגדלת Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>מהירות(m/sec)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>רגע</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>קנה מידה אנכי</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>גובה הרצפה</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>קנה מידה אופקי</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>סוג התנועה</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>אנכית בלבד</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>אופקית בלבד</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>אופקית ואנכית</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>מרחק אופקי(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>קנה מידה</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>תשובה</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>מרחק אנכי(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>קו המרחק האופקי</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>קו המרחק האנכי</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>קו הרצפה</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>שדה 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>משוואות הזריקה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>תרגילים</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>סגירה</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>שנייה אחת</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>אין תשובות</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 מטר אופקית, %2 מטר למטה</translation>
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
        <translation>שרטוט</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>בעיה חדשה</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>תשובה</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>קנה מידה אופקי</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>קנה מידה אנכי</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>מס׳ המרווח</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>אפשרויות תצוגה</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>מרווח בלבד</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>זמן בלבד</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>זמן/מרווח</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>סוג התנועה</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>אנכית בלבד</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>אופקית ואנכית</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>אופקית בלבד</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>טווח(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>גובה(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>כוונון</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>זווית(מעלות)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>מהירות(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>מספר מרווחים</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>מרווח(sec)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>הגדלה</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>אופקית</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>אנכית</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>המיקום האופקי של הצלב</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>המיקום האנכי של הצלב</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>שדה 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>משוואות הזריקה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>תרגילים</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>מרווח %1, %2 שניות</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>אין תשובות</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 מטר אופקית, %2 מטר גובה</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. שדה 1 מציג זריקה אופקית: גוף נזרק אופקית מראש מקום גבוה. תנועתו בכיוון האופקי נקבעת רק על ידי מהירותו האופקית, ותנועתו בכיוון האנכי נקבעת על ידי חוק הכבידה. צירוף שתי התנועות יוצר את מסלולו.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. את הקווים האדומים, האופקי והאנכי, מזיזים בשני פסי הגלילה, ומיקום הגוף מוצג. כדי לבדוק את דיוק המדידה שלכם, לחצו על &quot;תשובות&quot;.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. הכפתור &quot;שרטוט&quot; מציג את מיקומי הגוף. אפשר לשרטט את התנועה האופקית בלבד, את התנועה האנכית בלבד, או את שתיהן יחד.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. אם השרטוט נמחק בזמן הזזת הקווים האדומים, אפשר לשרטט אותו מחדש בכפתור &quot;שרטוט&quot;.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. הכפתור &quot;ניקוי&quot; מוחק את השרטוט לקראת השרטוט הבא. הכפתור &quot;איפוס&quot; מחזיר את ערכי הדוגמה המקוריים.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. כדי למצוא את המיקום המדויק, בחרו בתצוגה &quot;זמן&quot; ושרטטו. אחר כך הקלידו את הזמן בתיבה &quot;רגע&quot; ולחצו על &quot;תשובות&quot; כדי לראות את התוצאות.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. את גובה הרצפה (הקו השחור) מכוונים בפס הגלילה הימני ביותר.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>עזרה 2 - מידע על שדה 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. כששולטים בכלים של שדה 1, לחצו על &quot;בעיה חדשה&quot; ותקבלו גוף נזרק חדש.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. כווננו את הזמן ואת הגדלת Y (מספר עשרוני עם נקודה, כמו 0.5) כך שהמסלול ימלא את כל השדה. הרימו או הנמיכו את הרצפה כך שבמיקום האחרון הגוף ינוח עליה.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. בחרו תמונה אחת של התנועה. הזיזו את הקווים האדומים, האופקי והאנכי, עד שייחתכו במרכזה.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. קבעו את הזמן והקלידו אותו בתיבה &quot;רגע&quot;.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. לחצו על &quot;תשובות&quot; כדי לראות את המיקום המדויק של הגוף בזמן שבחרתם.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>עזרה: תרגילים</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. שדה 2 מציג זריקה משופעת: גוף נזרק בזווית. תנועתו בכיוון האופקי נקבעת רק על ידי מהירותו האופקית, ותנועתו בכיוון האנכי נקבעת על ידי חוק הכבידה. צירוף שתי התנועות יוצר את מסלולו.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. את הקווים האדומים, האופקי והאנכי, מזיזים בשני פסי הגלילה, ומיקום הגוף מוצג. כדי לבדוק את דיוק המדידה שלכם, לחצו על &quot;תשובה&quot;.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. הכפתור &quot;שרטוט&quot; מציג את מיקומי הגוף. אפשר לשרטט את התנועה האופקית בלבד, את התנועה האנכית בלבד, או את שתיהן יחד.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. אם הגרף נמחק בזמן הזזת הקווים האדומים, אפשר לשרטט אותו מחדש בכפתור &quot;שרטוט&quot;.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. הכפתור &quot;ניקוי&quot; מוחק את השרטוט לקראת השרטוט הבא. הכפתור &quot;איפוס&quot; מחזיר את ערכי הדוגמה המקוריים.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. כדי למצוא את ערכי המיקום המדויקים, בחרו תצוגה שיש בה מרווח ושרטטו. אחר כך הקלידו את מספר המרווח בתיבה &quot;מס׳ המרווח&quot; ולחצו על &quot;תשובה&quot; כדי לראות את התוצאות.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. בעזרת ההגדלה האופקית והאנכית (מספר עשרוני עם נקודה, כמו 0.5) אפשר לכוונן את מיקום המסלול על המסך.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>עזרה 5 - מידע על שדה 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. כששולטים בכלים של שדה 2, לחצו על &quot;בעיה חדשה&quot; ותקבלו גוף נזרק חדש.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. כווננו את מספר המרווחים ואת ההגדלה כך שהמסלול ימלא את כל השדה.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. בחרו תמונה אחת של המסלול. הזיזו את הקווים האדומים, האופקי והאנכי, עד שייחתכו במרכזה.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. קבעו את מספר המרווח והקלידו אותו בתיבה &quot;מס׳ המרווח&quot;.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. לחצו על &quot;תשובה&quot; כדי לראות את המיקום המדויק של הגוף במרווח שבחרתם.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>הערה: כשהמהירות גדולה מאוד, ייתכן שיידרשו להגדלה ערכים עשרוניים עם נקודה, כמו 0.15 או 0.2.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>עזרה: תרגילים</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. המיקום האופקי של הגוף נקבע על ידי המהירות האופקית. משוואת התנועה היא:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = המרחק האופקי</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = המהירות האופקית</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = הזמן</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. המיקום האנכי של הגוף נקבע על ידי המהירות האנכית, וזו נקבעת אך ורק על ידי כוח הכובד. משוואת התנועה היא:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = המרחק האנכי</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. צירוף שתי התנועות נותן את משוואת מסלול התעופה, שהיא פרבולה.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>משוואות הזריקה</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. המיקום האופקי של הגוף נקבע על ידי המהירות האופקית. משוואת התנועה היא:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = הטווח</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = מהירות הזריקה</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = המהירות האופקית</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = זווית הזריקה מעל האופק</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = הזמן</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. המיקום האנכי של הגוף נקבע על ידי המהירות האנכית, וזו נקבעת על ידי המהירות האנכית ההתחלתית ועל ידי כוח הכובד. משוואת התנועה היא:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = הגובה</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = המהירות האנכית ההתחלתית</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. צירוף שתי התנועות נותן את משוואת מסלול התעופה, שהיא פרבולה.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>משוואות הזריקה</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>העתקת התמונה</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>שמירת התמונה…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>העתקת הטבלה</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>שמירת הטבלה…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>עדיין לא שורטט דבר, ולכן אין עדיין טבלה.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>שנייה</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>מרווח</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>זמן (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>מרחק אופקי (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>מרחק אנכי (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>התמונה נשמרה בשם %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>לא ניתן לשמור את %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>התמונה הועתקה</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>תמונת PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>תמונת PNG בגודל כפול, להדפסה (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>מסמך PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>טבלת CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>הועתקה טבלה של נקודה אחת</numerusform>
            <numerusform>הועתקה טבלה של %n נקודות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>טבלה של נקודה אחת נשמרה בשם %1</numerusform>
            <numerusform>טבלה של %n נקודות נשמרה בשם %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>השרטוט נמחק</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>לא שורטט דבר</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>נקודה אחת, מ־%1 עד %2 שניות</numerusform>
            <numerusform>%n נקודות, מ־%1 עד %2 שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>נקודה אחת, אחרי שנייה אחת</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>נקודה אחת, אחרי %1 שניות</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>אחת מעבר לקצה הימני</numerusform>
            <numerusform>%n מעבר לקצה הימני</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>אחת מעבר לקצה התחתון</numerusform>
            <numerusform>%n מעבר לקצה התחתון</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>אחת מעבר לקצה השמאלי</numerusform>
            <numerusform>%n מעבר לקצה השמאלי</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>אחת מעבר לקצה העליון</numerusform>
            <numerusform>%n מעבר לקצה העליון</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>על הנקודה של %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>על הנקודות של %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>השרטוט</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>גרסה %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>הצליל פועל</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>הצליל כבוי</translation>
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
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>שדה 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>שדה 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>מידע המערכת אינו זמין כרגע</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>מותר להעתיק את התוכנה בחופשיות לצורכי הוראה, אך לא למכור אותה.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;מידע מערכת...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>אודות %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>ברוכים הבאים</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>עזרה 1 -- מידע כללי</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. בחרו בהדגמה או בתרגול.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. תוכנות נוספות זמינות בכתובת:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. התוכנה תוכננה על ידי Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. את כל השאלות יש להפנות אל:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>סגירה</translation>
    </message>
</context>
</TS>
