<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Показувати вікна через модуль платформи Qt &lt;name&gt;, наприклад xcb, wayland або offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Розташовувати вікна справа наліво.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise — лабораторія польоту тіл під дією сили тяжіння.
Без параметрів відкриває свої вікна на робочому столі.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Вивести цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Вивести назву й версію програми та вийти.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Запускати з масштабом &lt;percent&gt;, округленим до найближчого з 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 і 300, або з «fit» — з найбільшим, за якого обидва поля повністю вміщуються на екрані. Ctrl+Плюс, Ctrl+Мінус і Ctrl+0 змінюють масштаб у всіх вікнах.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Масштаб «%1» не є ні відсотком, ні «fit».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>немає екрана для показу вікон: задайте DISPLAY для X11 або WAYLAND_DISPLAY для Wayland чи виберіть іншу платформу Qt через QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>не вдається під’єднатися до екрана для показу вікон: перевірте DISPLAY для X11 або WAYLAND_DISPLAY для Wayland чи виберіть іншу платформу Qt через QT_QPA_PLATFORM.</translation>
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
        <translation>F10 переводить клавіатуру до рядка меню; де браузер залишає F10 собі, натисніть Alt+M. Масштаб браузера (Ctrl+Плюс) збільшує лабораторію.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>З програмою читання з екрана тримайте в лабораторії увімкненим її режим фокуса (форм): Tab і Shift+Tab переходять між елементами керування, клавіші зі стрілками вибирають серед варіантів і крокують точками графіка, P відтворює політ, а M вимикає або вмикає його звук.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Завантаження Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Завантажено: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Запуск Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Цей браузер не може запустити Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Для Arcwise у браузері потрібні WebAssembly і WebGL. Скористайтеся свіжим Chrome, Edge, Firefox або Safari з дозволеним апаратним прискоренням або встановіть настільну програму для Linux чи Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise зупинився</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Програма зупинилася: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Роботу Arcwise завершено</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Запустити Arcwise знову</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Побудувати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Нова задача</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Час(с)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Швидкість(м/с)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Верт. шкала</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Гориз. шкала</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Види руху</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Обидва рухи</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Підписи</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Дальність(м)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Падіння(м)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Лінія відстані по горизонталі</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Лінія відстані по вертикалі</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Лінія землі</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Поле 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Рівняння руху</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрити</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 с</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>відповідей немає</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>по горизонталі %1 м, униз %2 м</translation>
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
        <translation>Побудувати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Нова задача</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відп.</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Гориз. шкала</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Верт. шкала</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Підписи</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Час/інт.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Види руху</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Обидва рухи</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Дальн.(м)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Висота(м)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Кут(град.)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Швидкість(м/с)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Інтервали</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Крок Δt(с)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Масштаби</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>По осі X</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>По осі Y</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Горизонтальне положення перехрестя</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Вертикальне положення перехрестя</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Поле 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Рівняння руху</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>інтервал %1, %2 с</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>відповіді немає</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>по горизонталі %1 м, висота %2 м</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Поле 1 показує тіло, кинуте горизонтально з вершини підвищення. Його рух у горизонтальному напрямку визначається лише горизонтальною швидкістю. Його рух у вертикальному напрямку визначається силою тяжіння. Додавання цих двох рухів дає траєкторію тіла.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Горизонтальну й вертикальну червоні лінії переміщують двома повзунками. Положення тіла виводиться на екран. Точність свого вимірювання можна перевірити, натиснувши кнопку «Відповіді».</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Кнопка «Побудувати» показує положення тіла. Можна побудувати лише горизонтальний рух, лише вертикальний або обидва рухи разом.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Якщо під час переміщення червоних ліній побудова стерлася, її можна побудувати знову кнопкою «Побудувати».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Кнопка «Очистити» стирає побудову перед наступною. Кнопка «Скинути» повертає початкові значення навчального прикладу.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Щоб визначити точне положення, виберіть підпис «Час» і побудуйте рух тіла. Введіть потрібну секунду в поле «Інтервал» і натисніть «Відповіді», щоб побачити результати.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Положення землі (чорна лінія) регулюється крайнім правим повзунком.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Довідка 2 - Відомості про поле 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Опанувавши інструменти поля 1, натисніть «Нова задача». Ви отримаєте нове тіло.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Доберіть час і масштаб Y (дроби пишіть з крапкою: 0.5), щоб траєкторія заповнила все поле. Підніміть або опустіть землю, щоб в останньому положенні тіло лежало на ній.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Виберіть одне зображення тіла. Пересуньте горизонтальну й вертикальну червоні лінії так, щоб вони перетнулися в його центрі.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Визначте час і введіть це значення в поле «Інтервал».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Натисніть «Відповіді», щоб побачити точне положення тіла у вибраний момент часу.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Довідка: вправи</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Поле 2 показує тіло, кинуте під кутом до горизонту. Його рух у горизонтальному напрямку визначається лише горизонтальною швидкістю. Його рух у вертикальному напрямку визначається силою тяжіння. Додавання цих двох рухів дає траєкторію тіла.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Горизонтальну й вертикальну червоні лінії переміщують двома повзунками. Положення тіла виводиться на екран. Точність свого вимірювання можна перевірити, натиснувши кнопку «Відп.» (відповідь).</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Кнопка «Побудувати» показує положення тіла. Можна побудувати лише горизонтальний рух, лише вертикальний або обидва рухи разом.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Якщо під час переміщення червоних ліній графік стерся, його можна побудувати знову кнопкою «Побудувати».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Кнопка «Очистити» стирає побудову перед наступною. Кнопка «Скинути» повертає початкові значення прикладу.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Щоб визначити точні значення положення, виберіть підпис з інтервалом і побудуйте рух тіла. Введіть номер інтервалу в поле «Інтервал» і натисніть «Відп.», щоб побачити результати.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Горизонтальний і вертикальний масштаби (дробові числа — з крапкою, наприклад 0.5) дають змогу припасувати положення траєкторії на екрані.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Довідка 5 - Відомості про поле 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Опанувавши інструменти поля 2, натисніть «Нова задача». Ви отримаєте нове тіло.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Доберіть інтервали часу й масштаби так, щоб траєкторія заповнила все поле.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Виберіть зображення тіла на траєкторії. Пересуньте обидві червоні лінії, щоб вони перетнулися в його центрі.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Визначте інтервал часу й введіть це значення в поле «Інтервал».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Натисніть «Відп.», щоб побачити точне положення тіла у вибраному інтервалі часу.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Примітка: за дуже великих швидкостей для масштабів можуть знадобитися дробові значення, наприклад 0.15 або 0.2 (з крапкою).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Довідка: вправи</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Горизонтальне положення тіла визначається горизонтальною швидкістю. Рівняння руху:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = відстань по горизонталі</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = горизонтальна швидкість</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = час</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Вертикальне положення тіла визначається вертикальною швидкістю, яка, своєю чергою, визначається лише силою тяжіння. Рівняння руху:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = відстань по вертикалі</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Додавання цих двох рухів дає рівняння траєкторії польоту, яка є параболою.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Рівняння руху</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Горизонтальне положення тіла визначається горизонтальною швидкістю. Рівняння руху:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = положення по осі X</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = швидкість, з якою кинуто тіло</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = горизонтальна швидкість</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = початковий кут, під яким кинуто тіло до горизонту</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = час</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Вертикальне положення тіла визначається вертикальною швидкістю, яка, своєю чергою, визначається початковою вертикальною швидкістю і силою тяжіння. Рівняння руху:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = відстань по вертикалі</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = початкова вертикальна швидкість</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Додавання цих двох рухів дає рівняння траєкторії польоту, яка є параболою.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Рівняння руху</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Копіювати малюнок</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Зберегти малюнок…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Копіювати таблицю</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Зберегти таблицю…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Нічого не побудовано, тому таблиці ще немає.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Час (с)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Відстань по горизонталі (м)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Відстань по вертикалі (м)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Малюнок збережено як %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Не вдалося зберегти %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Малюнок скопійовано</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Зображення PNG подвійного розміру, для друку (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Таблиця CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Таблицю з %n точки скопійовано</numerusform>
            <numerusform>Таблицю з %n точок скопійовано</numerusform>
            <numerusform>Таблицю з %n точок скопійовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Таблицю з %n точки збережено як %1</numerusform>
            <numerusform>Таблицю з %n точок збережено як %1</numerusform>
            <numerusform>Таблицю з %n точок збережено як %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>графік очищено</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>нічого не побудовано</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n точка, від %1 до %2 с</numerusform>
            <numerusform>%n точки, від %1 до %2 с</numerusform>
            <numerusform>%n точок, від %1 до %2 с</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>Одна точка, 1 с</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>Одна точка, %1 с</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n точка за правим краєм</numerusform>
            <numerusform>%n точки за правим краєм</numerusform>
            <numerusform>%n точок за правим краєм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n точка за нижнім краєм</numerusform>
            <numerusform>%n точки за нижнім краєм</numerusform>
            <numerusform>%n точок за нижнім краєм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n точка за лівим краєм</numerusform>
            <numerusform>%n точки за лівим краєм</numerusform>
            <numerusform>%n точок за лівим краєм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n точка за верхнім краєм</numerusform>
            <numerusform>%n точки за верхнім краєм</numerusform>
            <numerusform>%n точок за верхнім краєм</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>на точці %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>на точках %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Графік</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Версія %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>звук увімкнено</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>звук вимкнено</translation>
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
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Поле 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Поле 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Цю програму можна вільно копіювати для навчання, але не продавати.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Про &amp;систему...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Про програму %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Ласкаво просимо</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Довідка 1 -- Загальні відомості</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Виберіть демонстрацію або практичне заняття.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Інші програми:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Цю програму розробила компанія Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Усі запитання надсилайте на адресу:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
