<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Hiển thị các cửa sổ qua plugin nền tảng Qt &lt;name&gt;, chẳng hạn xcb, wayland hoặc offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Bố trí các cửa sổ từ phải sang trái.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, phòng thí nghiệm về chuyển động của vật bị ném dưới tác dụng của trọng lực.
Khi không có tùy chọn, chương trình mở các cửa sổ trên màn hình nền.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>In phần trợ giúp này rồi thoát.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>In tên và phiên bản của chương trình rồi thoát.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Khởi động với mức thu phóng &lt;percent&gt;, làm tròn đến mức gần nhất trong các mức 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 và 300, hoặc với &quot;fit&quot; là mức lớn nhất hiển thị trọn vẹn cả hai thí nghiệm trên màn hình. Ctrl+Cộng, Ctrl+Trừ và Ctrl+0 thay đổi mức thu phóng trong mọi cửa sổ.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Đối số không mong đợi &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Mức thu phóng &apos;%1&apos; không phải là phần trăm, cũng không phải &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>không có màn hình để hiển thị các cửa sổ: hãy đặt DISPLAY cho X11 hoặc WAYLAND_DISPLAY cho Wayland, hoặc chọn nền tảng Qt khác bằng QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>không thể kết nối tới màn hình để hiển thị các cửa sổ: hãy kiểm tra DISPLAY cho X11 hoặc WAYLAND_DISPLAY cho Wayland, hoặc chọn nền tảng Qt khác bằng QT_QPA_PLATFORM.</translation>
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
        <translation>F10 đưa bàn phím lên thanh trình đơn; nơi trình duyệt giữ F10 cho riêng mình, hãy nhấn Alt+M. Thu phóng của trình duyệt (Ctrl+Cộng) làm phòng thí nghiệm lớn hơn.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Khi dùng trình đọc màn hình, hãy giữ chế độ tiêu điểm (biểu mẫu) của nó bật trong phòng thí nghiệm: Tab và Shift+Tab chuyển giữa các điều khiển, các phím mũi tên chọn giữa các tùy chọn và đi dọc các chấm của đồ thị, P phát chuyến bay và M tắt hoặc bật âm thanh của nó.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Đang tải Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Đã tải: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Đang khởi động Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Trình duyệt này không chạy được Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise trong trình duyệt cần WebAssembly và WebGL. Hãy dùng Chrome, Edge, Firefox hoặc Safari mới có cho phép tăng tốc phần cứng, hoặc cài chương trình máy tính cho Linux hoặc Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise đã dừng</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Chương trình đã dừng: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise đã kết thúc</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Khởi động lại Arcwise</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Bài mới</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Đáp án</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Thời gian(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Phóng đại Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Vận tốc(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Thang dọc</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Mặt đất</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Thang ngang</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Loại chuyển động</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Thẳng đứng</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Nằm ngang</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Cả hai phương</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Tầm xa(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Thang đo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Đáp án</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Quãng rơi(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Đường đo tầm xa</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Đường đo quãng rơi</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Đường mặt đất</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Thí nghiệm 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Phương trình chuyển động</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Bài tập</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Đóng</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 giây</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>chưa có đáp án</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>ngang %1 mét, xuống %2 mét</translation>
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
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Bài mới</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Đáp án</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Thang ngang</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Thang dọc</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Khoảng</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Khoảng</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Giây/khoảng</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Loại chuyển động</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Thẳng đứng</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Cả hai phương</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Nằm ngang</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Tầm xa(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Độ cao(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Góc(độ)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Vận tốc(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Số khoảng</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Bước Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Phóng đại</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Ngang</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Đứng</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Vị trí ngang của dấu chữ thập</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Vị trí dọc của dấu chữ thập</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Thí nghiệm 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Phương trình chuyển động</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Bài tập</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>khoảng %1, %2 giây</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>chưa có đáp án</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>ngang %1 mét, cao %2 mét</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Thí nghiệm 1 mô phỏng một vật được ném ngang từ một độ cao. Chuyển động theo phương ngang của vật chỉ do vận tốc theo phương ngang quyết định. Chuyển động theo phương thẳng đứng do trọng lực quyết định. Kết hợp hai chuyển động này cho ta quỹ đạo của vật.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Hai thanh trượt điều khiển đường đỏ nằm ngang và đường đỏ thẳng đứng. Vị trí của vật được hiển thị. Bấm nút Đáp án để kiểm tra độ chính xác của phép đo.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Nút Vẽ dùng để hiển thị các vị trí của vật. Có thể vẽ riêng chuyển động theo phương ngang, riêng chuyển động theo phương thẳng đứng, hoặc cả hai chuyển động kết hợp.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Nếu hình vẽ bị xóa khi đang di chuyển các đường đỏ, có thể vẽ lại bằng nút Vẽ.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Dùng nút Xóa để xóa hình vẽ trước khi vẽ lần tiếp theo. Dùng nút Đặt lại để trở về các giá trị ban đầu của ví dụ mẫu.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Để xác định chính xác vị trí, chọn hiển thị Giây rồi vẽ chuyển động của vật. Nhập giá trị thời gian vào ô Khoảng thời gian, sau đó bấm nút Đáp án để xem kết quả.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Vị trí mặt đất (đường màu đen) được điều chỉnh bằng thanh trượt ngoài cùng bên phải.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Trợ giúp 2 - Thông tin về Thí nghiệm 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Khi đã sử dụng thành thạo các công cụ của Thí nghiệm 1, bấm nút Bài mới để nhận một vật ném mới.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Chỉnh thời gian và hệ số Phóng đại Y (số thập phân viết bằng dấu chấm, ví dụ 0.5) để quỹ đạo chiếm toàn bộ khung. Nâng hoặc hạ mặt đất sao cho ở vị trí cuối cùng vật nằm đúng trên mặt đất.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Chọn một hình của chuyển động. Di chuyển đường đỏ nằm ngang và thẳng đứng cho đến khi chúng cắt nhau tại tâm hình đó.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Xác định thời điểm và nhập giá trị đó vào ô Khoảng thời gian.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Bấm nút Đáp án để xem vị trí chính xác của vật tại thời điểm đã chọn.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Trợ giúp: Bài tập</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Thí nghiệm 2 mô phỏng một vật được ném xiên lên theo một góc. Chuyển động theo phương ngang của vật chỉ do vận tốc theo phương ngang quyết định. Chuyển động theo phương thẳng đứng do trọng lực quyết định. Kết hợp hai chuyển động này cho ta quỹ đạo của vật.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Hai thanh trượt điều khiển đường đỏ nằm ngang và đường đỏ thẳng đứng. Vị trí của vật được hiển thị. Bấm nút Đáp án để kiểm tra độ chính xác của phép đo.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Nút Vẽ dùng để hiển thị các vị trí của vật. Có thể vẽ riêng chuyển động theo phương ngang, riêng chuyển động theo phương thẳng đứng, hoặc cả hai chuyển động kết hợp.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Nếu hình vẽ bị xóa khi đang di chuyển các đường đỏ, có thể vẽ lại bằng nút Vẽ.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Dùng nút Xóa để xóa hình vẽ trước khi vẽ lần tiếp theo. Dùng nút Đặt lại để trở về các giá trị ban đầu của ví dụ.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Để xác định chính xác các giá trị vị trí, chọn nhãn có Khoảng rồi vẽ chuyển động của vật. Nhập số thứ tự của khoảng vào ô Khoảng, sau đó bấm nút Đáp án để xem kết quả.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Dùng hệ số phóng đại ngang và đứng (số thập phân viết bằng dấu chấm, ví dụ 0.5) để chỉnh vị trí của quỹ đạo trên màn hình.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Trợ giúp 5 - Thông tin về Thí nghiệm 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Khi đã sử dụng thành thạo các công cụ của Thí nghiệm 2, bấm nút Bài mới để nhận một vật ném mới.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Chỉnh số khoảng thời gian và hệ số phóng đại XY để quỹ đạo chiếm toàn bộ khung.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Chọn một hình trên quỹ đạo. Di chuyển đường đỏ nằm ngang và thẳng đứng cho đến khi chúng cắt nhau tại tâm hình đó.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Xác định khoảng thời gian và nhập số thứ tự của nó vào ô Khoảng.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Bấm nút Đáp án để xem vị trí chính xác của vật tại khoảng thời gian đã chọn.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Lưu ý: Khi vận tốc rất lớn, có thể cần dùng số thập phân như 0.15 hoặc 0.2 (viết bằng dấu chấm) cho hệ số phóng đại XY.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Trợ giúp: Bài tập</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Vị trí theo phương ngang của vật do vận tốc theo phương ngang quyết định. Phương trình chuyển động là:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = tầm xa</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = vận tốc ném ngang</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = thời gian</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Vị trí theo phương thẳng đứng của vật do vận tốc theo phương thẳng đứng quyết định. Vận tốc này chỉ do trọng lực quyết định. Phương trình chuyển động là:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = quãng đường rơi</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Kết hợp hai chuyển động này ta được phương trình quỹ đạo của vật, có dạng một hàm parabol.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Phương trình chuyển động</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Vị trí theo phương ngang của vật do vận tốc theo phương ngang quyết định. Phương trình chuyển động là:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = tầm xa</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = vận tốc ném ban đầu của vật</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = vận tốc theo phương ngang</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = góc ném so với phương ngang</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = thời gian</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Vị trí theo phương thẳng đứng của vật do vận tốc theo phương thẳng đứng quyết định. Vận tốc này do vận tốc ban đầu theo phương thẳng đứng và trọng lực quyết định. Phương trình chuyển động là:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = độ cao</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = vận tốc ban đầu theo phương đứng</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Kết hợp hai chuyển động này ta được phương trình quỹ đạo của vật, có dạng một hàm parabol.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Phương trình chuyển động</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Sao chép hình</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Lưu hình…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Sao chép bảng</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Lưu bảng…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Chưa vẽ gì nên chưa có bảng.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Khoảng</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Thời gian (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Khoảng cách ngang (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Khoảng cách dọc (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Đã lưu hình thành %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Không thể lưu %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Đã sao chép hình</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Ảnh PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Ảnh PNG gấp đôi kích thước, để in (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Tài liệu PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Bảng CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Đã sao chép bảng %n điểm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Đã lưu bảng %n điểm thành %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>đã xóa hình vẽ</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>chưa vẽ gì</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n điểm, từ %1 đến %2 giây</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 điểm, tại 1 giây</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 điểm, tại %1 giây</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n điểm nằm ngoài mép phải</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n điểm nằm ngoài mép dưới</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n điểm nằm ngoài mép trái</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n điểm nằm ngoài mép trên</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>trùng với điểm tại %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>trùng với các điểm tại %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Hình vẽ</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Phiên bản %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>âm thanh bật</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>âm thanh tắt</translation>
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
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Thí nghiệm 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Thí nghiệm 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Hiện không có thông tin hệ thống</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Chương trình này được tự do sao chép để phục vụ giảng dạy, nhưng không được bán.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Hệ thống...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Giới thiệu %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Chào mừng</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Trợ giúp 1 -- Thông tin chung</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Chọn phần Trình diễn hoặc phần Luyện tập.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Phần mềm khác có tại:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Chương trình này do Pellmore thiết kế</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Mọi câu hỏi xin gửi về:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Đóng</translation>
    </message>
</context>
</TS>
