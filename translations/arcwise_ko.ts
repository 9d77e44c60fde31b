<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>창을 Qt 플랫폼 플러그인 &lt;name&gt;(xcb, wayland, offscreen 등)으로 표시합니다.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>창을 오른쪽에서 왼쪽으로 배치합니다.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise: 중력을 받아 날아가는 물체의 운동을 살펴보는 실험실입니다.
옵션 없이 실행하면 데스크톱에 창을 엽니다.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>이 도움말을 출력하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>프로그램 이름과 버전을 출력하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>&lt;percent&gt; 확대 비율로 시작합니다. 값은 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300 가운데 가장 가까운 값으로 맞추며, &quot;fit&quot;이면 두 실험장이 화면에 모두 보이는 가장 큰 비율로 시작합니다. Ctrl+더하기, Ctrl+빼기, Ctrl+0으로 모든 창의 확대 비율을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;입니다.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>확대 비율 &apos;%1&apos;은(는) 백분율도 아니고 &quot;fit&quot;도 아닙니다.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>창을 표시할 디스플레이가 없습니다: X11이면 DISPLAY를, Wayland이면 WAYLAND_DISPLAY를 설정하거나 QT_QPA_PLATFORM으로 다른 Qt 플랫폼을 고르세요.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>창을 표시할 디스플레이에 연결할 수 없습니다: X11이면 DISPLAY를, Wayland이면 WAYLAND_DISPLAY를 확인하거나 QT_QPA_PLATFORM으로 다른 Qt 플랫폼을 고르세요.</translation>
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
        <translation>F10을 누르면 키보드가 메뉴 막대로 이동합니다. 브라우저가 F10을 자체적으로 쓰는 곳에서는 Alt+M을 누르세요. 브라우저 확대(Ctrl+더하기)로 실험실을 크게 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>화면 낭독기를 쓸 때는 실험실 안에서 포커스(양식) 모드를 켜 두십시오. Tab과 Shift+Tab은 컨트롤 사이를 옮겨 가고, 화살표 키는 선택지 가운데에서 고르고 그래프의 점을 따라 움직이며, P는 비행을 재생하고 M은 그 소리를 끄거나 켭니다.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise를 불러오는 중…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>불러옴: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise를 시작하는 중…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>이 브라우저에서는 Arcwise를 실행할 수 없습니다</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>브라우저에서 Arcwise를 실행하려면 WebAssembly와 WebGL이 필요합니다. 하드웨어 가속이 허용된 최신 Chrome, Edge, Firefox 또는 Safari를 사용하거나 Linux 또는 Windows용 데스크톱 프로그램을 설치하세요.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise가 멈췄습니다</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>프로그램이 멈췄습니다: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise가 종료되었습니다</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise 다시 시작</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>새 문제</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>시간(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y 배율</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>속도(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>연직 눈금</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>바닥 높이</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>수평 눈금</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>운동 종류</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>연직 운동만</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>수평 운동만</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>수평과 연직 운동</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>수평 거리(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>낙하 거리(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>수평 거리 측정선</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>연직 거리 측정선</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>바닥선</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>실험장 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>포물선 운동 공식</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>연습 문제</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>닫기</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1초</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>정답 없음</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>수평 거리 %1미터, 낙하 거리 %2미터</translation>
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
        <translation>그리기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>새 문제</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>수평 눈금</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>연직 눈금</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>간격 번호</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>표시 선택</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>간격만</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>시간만</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>시간/간격</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>운동 종류</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>연직 운동만</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>수평과 연직 운동</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>수평 운동만</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>수평(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>높이(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>각도(°)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>속도(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>간격 수</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>간격(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>수평 방향</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>연직 방향</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>십자선의 수평 위치</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>십자선의 연직 위치</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>실험장 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>포물선 운동 공식</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>연습 문제</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>간격 %1, %2초</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>정답 없음</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>수평 거리 %1미터, 높이 %2미터</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. 실험장 1은 높은 곳에서 수평 방향으로 던진 물체의 운동을 보여 줍니다. 물체의 수평 방향 운동은 수평 방향의 속도만으로 정해지고, 연직 방향 운동은 중력에 의해 정해집니다. 이 두 운동이 합쳐져 물체의 운동 경로가 만들어집니다.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 수평 빨간 선과 연직 빨간 선은 두 스크롤 막대로 움직입니다. 화면에 물체의 위치가 표시됩니다. ‘정답’ 버튼을 누르면 측정이 얼마나 정확한지 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. ‘그리기’ 버튼을 누르면 물체의 위치가 표시됩니다. 수평 운동만, 연직 운동만, 또는 수평 운동과 연직 운동을 합친 운동을 그릴 수 있습니다.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. 빨간 선을 움직이는 동안 그림이 지워지면 ‘그리기’ 버튼으로 다시 그릴 수 있습니다.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. ‘지우기’ 버튼은 다음 그림을 그릴 수 있도록 그림을 지웁니다. ‘초기화’ 버튼은 학습용 예제의 처음 값으로 되돌립니다.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 정확한 위치를 알아보려면 표시에서 ‘시간’을 고르고 물체의 운동을 그리세요. ‘시각’ 칸에 시간(초)을 입력한 뒤 ‘정답’ 버튼을 누르면 결과를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. 바닥의 위치(검은 선)는 맨 오른쪽 스크롤 막대로 조절할 수 있습니다.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>도움말 2 - 실험장 1 안내</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. 실험장 1의 여러 도구를 익혔으면 ‘새 문제’ 버튼을 누르세요. 새로운 물체가 주어집니다.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. 운동 경로가 실험장 전체를 채우도록 시간과 Y 배율을 조절하세요. 물체의 마지막 위치에서 물체가 바닥 위에 놓이도록 바닥을 올리거나 내리세요.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. 운동하는 물체의 그림 하나를 고르세요. 수평 빨간 선과 연직 빨간 선을 움직여 두 선이 그 그림의 중심에서 만나게 하세요.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. 그 위치의 시각을 알아내어 ‘시각’ 칸에 입력하세요.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. ‘정답’ 버튼을 누르면 고른 시각에 물체가 있는 정확한 위치를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>도움말: 연습 문제</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. 실험장 2는 비스듬히 던진 물체의 운동을 보여 줍니다. 물체의 수평 방향 운동은 수평 방향의 속도만으로 정해지고, 연직 방향 운동은 중력에 의해 정해집니다. 이 두 운동이 합쳐져 물체의 운동 경로가 만들어집니다.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 수평 빨간 선과 연직 빨간 선은 두 스크롤 막대로 움직입니다. 화면에 물체의 위치가 표시됩니다. ‘정답’ 버튼을 누르면 측정이 얼마나 정확한지 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. ‘그리기’ 버튼을 누르면 물체의 위치가 표시됩니다. 수평 운동만, 연직 운동만, 또는 수평 운동과 연직 운동을 합친 운동을 그릴 수 있습니다.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. 빨간 선을 움직이는 동안 그래프가 지워지면 ‘그리기’ 버튼으로 다시 그릴 수 있습니다.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. ‘지우기’ 버튼은 다음 그림을 그릴 수 있도록 그림을 지웁니다. ‘초기화’ 버튼은 예제의 처음 값으로 되돌립니다.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 정확한 위치 값을 알아보려면 표시 선택에서 간격이 들어간 항목을 고르고 물체의 운동을 그리세요. ‘간격 번호’ 칸에 간격 번호를 입력한 뒤 ‘정답’ 버튼을 누르면 결과를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. 수평 방향과 연직 방향의 배율로 화면에서 운동 경로의 위치를 조절할 수 있습니다.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>도움말 5 - 실험장 2 안내</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. 실험장 2의 여러 도구를 익혔으면 ‘새 문제’ 버튼을 누르세요. 새로운 물체가 주어집니다.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. 운동 경로가 실험장 전체를 채우도록 간격 수와 두 방향의 배율을 조절하세요.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. 운동 경로 위에서 물체의 그림 하나를 고르세요. 수평 빨간 선과 연직 빨간 선을 움직여 두 선이 그 그림의 중심에서 만나게 하세요.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. 그 위치의 간격 번호를 알아내어 ‘간격 번호’ 칸에 입력하세요.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. ‘정답’ 버튼을 누르면 고른 간격에서 물체의 정확한 위치를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>참고: 속도가 매우 크면 배율에 0.15나 0.2 같은 소수를 써야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>도움말: 연습 문제</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 물체의 수평 위치는 수평 방향의 속도로 정해집니다. 운동 방정식은 다음과 같습니다.</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = 수평 거리</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = 수평 방향의 속도</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 시간</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. 물체의 연직 위치는 연직 방향의 속도로 정해지며, 이 속도는 오직 중력에 의해서만 정해집니다. 운동 방정식은 다음과 같습니다.</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 연직 거리</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 이 두 운동을 합치면 물체가 날아가는 경로의 식을 얻습니다. 이 경로는 포물선입니다.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>포물선 운동 공식</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 물체의 수평 위치는 수평 방향의 속도로 정해집니다. 운동 방정식은 다음과 같습니다.</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = 수평 거리</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = 물체를 던진 처음 속도</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = 수평 방향의 속도</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = 물체를 던진 각도(수평면과 이루는 각)</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 시간</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. 물체의 연직 위치는 연직 방향의 속도로 정해지며, 이 속도는 연직 방향의 처음 속도와 중력에 의해 정해집니다. 운동 방정식은 다음과 같습니다.</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 연직 거리</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = 연직 방향의 처음 속도</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 이 두 운동을 합치면 물체가 날아가는 경로의 식을 얻습니다. 이 경로는 포물선입니다.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>포물선 운동 공식</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>그림 복사</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>그림 저장…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>표 복사</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>표 저장…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>아직 그린 것이 없어서 표가 없습니다.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>구간</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>시간 (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>수평 거리 (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>수직 거리 (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>그림을 %1(으)로 저장했습니다</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1을(를) 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>그림을 복사했습니다</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>두 배 크기의 PNG 이미지, 인쇄용 (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 표 (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>점 %n개의 표를 복사했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>점 %n개의 표를 %1(으)로 저장했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>그래프를 지움</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>그린 점 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>점 %n개, %1초부터 %2초까지</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>점 1개, 1초</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>점 1개, %1초</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>오른쪽 가장자리 밖에 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>아래쪽 가장자리 밖에 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>왼쪽 가장자리 밖에 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>위쪽 가장자리 밖에 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>점 위: %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>여러 점 위: %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>그래프</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>버전 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>소리 켜짐</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>소리 꺼짐</translation>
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
        <translation>도움말</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>실험장 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>실험장 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>지금은 시스템 정보를 볼 수 없습니다</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>이 프로그램은 교육용으로 자유롭게 복사할 수 있지만 판매할 수는 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>시스템 정보(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 정보</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>도움말 1 -- 일반 안내</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. 시연과 연습 가운데 하나를 고르세요.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. 다른 소프트웨어 안내:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. 이 프로그램은 Pellmore가 설계했습니다</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. 문의는 모두 다음으로 보내 주세요:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
