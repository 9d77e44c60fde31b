<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Показывать окна через модуль платформы Qt &lt;name&gt;, например xcb, wayland или offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Располагать окна справа налево.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise — лаборатория полёта снарядов под действием силы тяжести.
Без параметров открывает свои окна на рабочем столе.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Вывести эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Вывести название и версию программы и выйти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>нет экрана для показа окон: задайте DISPLAY для X11 или WAYLAND_DISPLAY для Wayland либо выберите другую платформу Qt через QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>не удаётся подключиться к экрану для показа окон: проверьте DISPLAY для X11 или WAYLAND_DISPLAY для Wayland либо выберите другую платформу Qt через QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Запускать с масштабом &lt;percent&gt;, округлённым до ближайшего из 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 и 300, или с «fit» — с наибольшим, при котором оба поля целиком помещаются на экране. Ctrl+Плюс, Ctrl+Минус и Ctrl+0 меняют масштаб во всех окнах.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Масштаб «%1» не является ни процентом, ни «fit».</translation>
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
        <translation>F10 переводит клавиатуру в строку меню; где браузер оставляет F10 себе, нажмите Alt+M. Масштаб браузера (Ctrl+Плюс) увеличивает лабораторию.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>С программой чтения с экрана держите в лаборатории включённым её режим фокуса (форм): Tab и Shift+Tab переходят между элементами управления, клавиши со стрелками выбирают среди вариантов и шагают по точкам графика, P проигрывает полёт, а M выключает или включает его звук.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Загрузка Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Загружено: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Запуск Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Этот браузер не может запустить Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Для Arcwise в браузере нужны WebAssembly и WebGL. Используйте свежий Chrome, Edge, Firefox или Safari с разрешённым аппаратным ускорением или установите настольную программу для Linux или Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise остановлен</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Программа остановлена: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Работа Arcwise завершена</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Запустить Arcwise снова</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Ещё задача</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Время(с)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Скорость(м/с)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Интервал</translation>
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
        <translation>Виды движения</translation>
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
        <translation>Оба движения</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Дальность(м)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Падение(м)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Линия расстояния по горизонтали</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Линия расстояния по вертикали</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Линия земли</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Поле 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Уравнения движения</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>ответов нет</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>по горизонтали %1 м, вниз %2 м</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 с</translation>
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
        <translation>Построить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Ещё задача</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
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
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Время/инт.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Виды движения</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Оба движения</translation>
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
        <translation>Высота(м)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Угол(град.)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Скорость(м/с)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Интервалы</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Шаг Δt(с)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Масштабы</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>По оси X</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>По оси Y</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Горизонтальное положение перекрестия</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Вертикальное положение перекрестия</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Поле 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Уравнения движения</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>интервал %1, %2 с</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>ответа нет</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>по горизонтали %1 м, высота %2 м</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Поле 1 изображает горизонтальный бросок: снаряд выпущен горизонтально с вершины возвышенности. Его движение по горизонтали определяется только горизонтальной скоростью. Его движение по вертикали определяется законом тяготения. Сложение этих двух движений даёт его траекторию.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Горизонтальная и вертикальная красные линии перемещаются двумя ползунками. Положение снаряда выводится на экран. Точность своего измерения можно проверить, нажав кнопку «Ответы».</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Кнопка «Построить» показывает положения снаряда. Можно построить только горизонтальное движение, только вертикальное или сложение горизонтального и вертикального движений.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Если при перемещении красных линий построение стёрлось, его можно построить заново кнопкой «Построить».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Кнопка «Очистить» стирает построение перед следующим. Кнопка «Сброс» возвращает исходные значения учебного примера.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Чтобы определить точное положение, выберите подпись «Время» и постройте движение снаряда. Введите нужную секунду в окошко «Интервал» и нажмите «Ответы», чтобы увидеть результаты.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Положение земли (чёрная линия) регулируется крайним правым ползунком.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Справка 2 - Сведения о поле 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Освоив инструменты поля 1, нажмите «Ещё задача». Вы получите новый снаряд.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Подберите время и масштаб Y (дроби — с точкой), чтобы траектория заняла всё поле. Поднимите или опустите землю, чтобы снаряд в последнем положении лежал на ней.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Выберите одно изображение снаряда. Передвиньте горизонтальную и вертикальную красные линии так, чтобы они пересеклись в его центре.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Определите время и введите это значение в окошко «Интервал».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Нажмите «Ответы», чтобы увидеть точное положение снаряда в выбранный момент времени.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Справка: упражнения</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Поле 2 изображает бросок под углом к горизонту: снаряд выпущен под углом. Его движение по горизонтали определяется только горизонтальной скоростью. Его движение по вертикали определяется законом тяготения. Сложение этих двух движений даёт его траекторию.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Горизонтальная и вертикальная красные линии перемещаются двумя ползунками. Положение снаряда выводится на экран. Точность своего измерения можно проверить, нажав кнопку «Ответ».</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Кнопка «Построить» показывает положения снаряда. Можно построить только горизонтальное движение, только вертикальное или сложение горизонтального и вертикального движений.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Если при перемещении красных линий график стёрся, его можно построить заново кнопкой «Построить».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Кнопка «Очистить» стирает построение перед следующим. Кнопка «Сброс» возвращает исходные значения примера.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Чтобы определить точные значения положения, выберите подпись с интервалом и постройте движение снаряда. Введите номер интервала в окошко «Интервал» и нажмите «Ответ», чтобы увидеть результаты.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Горизонтальный и вертикальный масштабы (десятичные дроби — с точкой, например 0.5) позволяют подогнать положение траектории на экране.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Справка 5 - Сведения о поле 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Освоив инструменты поля 2, нажмите «Ещё задача». Вы получите новый снаряд.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Подберите интервалы времени и масштабы так, чтобы траектория заняла всё поле.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Выберите изображение снаряда на траектории. Передвиньте обе красные линии, чтобы они пересеклись в его центре.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Определите интервал времени и введите это значение в окошко «Интервал».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Нажмите «Ответ», чтобы увидеть точное положение снаряда в выбранном интервале времени.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Примечание: при очень больших скоростях масштабам могут понадобиться десятичные значения, например 0.15 или 0.2 (с точкой).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Справка: упражнения</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Горизонтальное положение снаряда определяется горизонтальной скоростью. Уравнение движения:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = расстояние по горизонтали</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = горизонтальная скорость</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = время</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Вертикальное положение снаряда определяется вертикальной скоростью, которая, в свою очередь, определяется только силой тяжести. Уравнение движения:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = расстояние по вертикали</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Сложение этих двух движений даёт уравнение траектории полёта, которая является параболой.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Уравнения движения</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Горизонтальное положение снаряда определяется горизонтальной скоростью. Уравнение движения:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = положение по оси X</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = скорость, с которой выпущен снаряд</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = горизонтальная скорость</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = начальный угол возвышения снаряда</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = время</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Вертикальное положение снаряда определяется вертикальной скоростью, которая, в свою очередь, определяется начальной вертикальной скоростью и силой тяжести. Уравнение движения:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = расстояние по вертикали</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = начальная вертикальная скорость</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Сложение этих двух движений даёт уравнение траектории полёта, которая является параболой.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Уравнения движения</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Сохранить рисунок…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Копировать таблицу</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Сохранить таблицу…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Ничего не построено, поэтому таблицы пока нет.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Время (с)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Расстояние по горизонтали (м)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Расстояние по вертикали (м)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Рисунок сохранён как %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Рисунок скопирован</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Изображение PNG двойного размера, для печати (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Таблица CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Таблица из %n точки скопирована</numerusform>
            <numerusform>Таблица из %n точек скопирована</numerusform>
            <numerusform>Таблица из %n точек скопирована</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Таблица из %n точки сохранена как %1</numerusform>
            <numerusform>Таблица из %n точек сохранена как %1</numerusform>
            <numerusform>Таблица из %n точек сохранена как %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>график очищен</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>ничего не построено</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>Одна точка, %1 с</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>на точке %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>на точках %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>Одна точка, 1 с</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n точка, от %1 до %2 с</numerusform>
            <numerusform>%n точки, от %1 до %2 с</numerusform>
            <numerusform>%n точек, от %1 до %2 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n точка за правым краем</numerusform>
            <numerusform>%n точки за правым краем</numerusform>
            <numerusform>%n точек за правым краем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n точка за нижним краем</numerusform>
            <numerusform>%n точки за нижним краем</numerusform>
            <numerusform>%n точек за нижним краем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n точка за левым краем</numerusform>
            <numerusform>%n точки за левым краем</numerusform>
            <numerusform>%n точек за левым краем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n точка за верхним краем</numerusform>
            <numerusform>%n точки за верхним краем</numerusform>
            <numerusform>%n точек за верхним краем</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Версия %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>звук включён</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>звук выключен</translation>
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
        <translation>Справка</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Эту программу можно свободно копировать для обучения, но не продавать.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>О &amp;системе...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Справка 1 -- Общие сведения</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Выберите демонстрацию или практическое занятие.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Другие программы:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Эта программа разработана компанией Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Все вопросы направляйте по адресу:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
