<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Menampilkan jendela melalui plugin platform Qt &lt;name&gt;, misalnya xcb, wayland, atau offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Menata jendela dari kanan ke kiri.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, laboratorium untuk mempelajari gerak peluru di bawah pengaruh gravitasi.
Tanpa opsi, program membuka jendelanya di desktop.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Menampilkan bantuan ini, lalu keluar.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Menampilkan nama dan versi program, lalu keluar.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Memulai dengan zoom &lt;percent&gt;, dibulatkan ke nilai terdekat dari 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, dan 300, atau dengan &quot;fit&quot; pada zoom terbesar yang menampilkan kedua bidang secara utuh di layar. Ctrl+Plus, Ctrl+Minus, dan Ctrl+0 mengubah zoom di setiap jendela.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumen tak terduga &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Zoom &apos;%1&apos; bukan persentase dan bukan pula &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>tidak ada layar untuk menampilkan jendela: atur DISPLAY untuk X11 atau WAYLAND_DISPLAY untuk Wayland, atau pilih platform Qt lain dengan QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>layar untuk menampilkan jendela tidak dapat dihubungi: periksa DISPLAY untuk X11 atau WAYLAND_DISPLAY untuk Wayland, atau pilih platform Qt lain dengan QT_QPA_PLATFORM.</translation>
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
        <translation>F10 memindahkan keyboard ke bilah menu; jika peramban memakai F10 untuk dirinya sendiri, tekan Alt+M. Zoom peramban (Ctrl+Plus) memperbesar laboratorium.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Dengan pembaca layar, biarkan mode fokus (formulir)-nya menyala di dalam laboratorium: Tab dan Shift+Tab berpindah antarkontrol, tombol panah memilih di antara opsi dan melangkah di sepanjang titik-titik plot, P memutar lintasan dan M mematikan atau menyalakan suaranya.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Memuat Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Dimuat: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Memulai Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Peramban ini tidak dapat menjalankan Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise di peramban memerlukan WebAssembly dan WebGL. Gunakan Chrome, Edge, Firefox, atau Safari terbaru dengan akselerasi perangkat keras diizinkan, atau pasang program desktop untuk Linux atau Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise berhenti</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Program berhenti: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise telah selesai</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Mulai Arcwise lagi</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Soal Baru</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Jawaban</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Waktu(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Perbesaran Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Kecepatan(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Selang Waktu</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Skala Vertikal</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Lantai</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Skala Horizontal</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Jenis Gerak</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Vertikal saja</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Horizontal saja</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal dan vertikal</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tanpa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Jarak H(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Jawaban</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Jarak V(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Garis jarak horizontal</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Garis jarak vertikal</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Garis lantai</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Bidang 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Persamaan Gerak</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Latihan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Tutup</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n detik</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 detik</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>belum ada jawaban</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 meter mendatar, %2 meter ke bawah</translation>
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
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Soal Baru</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Skala Horizontal</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Skala Vertikal</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Selang Waktu</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tanpa</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Selang</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Waktu/selang</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Jenis Gerak</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Vertikal saja</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Gabungan keduanya</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Horizontal saja</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Jarak H(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Tinggi(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Sudut(derajat)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Kecepatan(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Jumlah Selang</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Selang Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Perbesaran</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Arah H</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Arah V</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Posisi horizontal garis silang</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Posisi vertikal garis silang</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Bidang 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Persamaan Gerak</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Latihan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>selang %1, %2 detik</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>belum ada hasil</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 meter mendatar, %2 meter ke atas</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Bidang 1 menggambarkan sebuah peluru yang ditembakkan mendatar dari puncak suatu ketinggian. Geraknya pada arah horizontal hanya ditentukan oleh kecepatan horizontalnya. Geraknya pada arah vertikal ditentukan oleh hukum gravitasi. Gabungan kedua gerak ini membentuk lintasannya.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Garis merah horizontal dan vertikal digerakkan dengan kedua penggeser. Posisi peluru ditampilkan. Ketelitian pengukuranmu dapat diperiksa dengan mengklik tombol Jawaban.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Tombol Gambar digunakan untuk menampilkan posisi peluru. Kamu dapat menggambar gerak horizontal saja, gerak vertikal saja, atau gabungan gerak horizontal dan vertikal.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Jika gambar terhapus ketika garis merah digeser, gambar dapat dibuat ulang dengan tombol Gambar.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Gunakan tombol Hapus untuk menghapus gambar sebelum menggambar lagi. Gunakan tombol Atur Ulang untuk kembali ke nilai awal contoh.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Untuk mengetahui posisi yang tepat, pilih tampilan Waktu, lalu gambar lintasan peluru. Masukkan nilai waktunya ke kotak Selang Waktu, lalu klik tombol Jawaban untuk melihat hasilnya.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Posisi lantai (garis hitam) dapat diatur dengan penggeser paling kanan.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Bantuan 2 - Informasi Bidang 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Jika sudah menguasai penggunaan alat-alat pada Bidang 1, klik tombol Soal Baru. Kamu akan mendapatkan peluru baru.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Atur waktu dan Perbesaran Y (desimal dengan titik, mis. 0.5) agar lintasan memenuhi seluruh bidang. Naikkan atau turunkan lantai agar peluru berakhir tepat di atas lantai.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Pilih satu gambar posisi peluru. Geser garis merah horizontal dan vertikal sampai keduanya berpotongan tepat di tengah gambar itu.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Tentukan waktunya, lalu masukkan nilai itu ke kotak Selang Waktu.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Klik tombol Jawaban untuk melihat posisi tepat peluru pada waktu yang dipilih.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Bantuan: Latihan</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Bidang 2 menggambarkan sebuah peluru yang ditembakkan dengan sudut elevasi tertentu. Geraknya pada arah horizontal hanya ditentukan oleh kecepatan horizontalnya. Geraknya pada arah vertikal ditentukan oleh hukum gravitasi. Gabungan kedua gerak ini membentuk lintasannya.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Garis merah horizontal dan vertikal digerakkan dengan kedua penggeser. Posisi peluru ditampilkan. Ketelitian pengukuranmu dapat diperiksa dengan mengklik tombol Hasil.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Tombol Gambar digunakan untuk menampilkan posisi peluru. Kamu dapat menggambar gerak horizontal saja, gerak vertikal saja, atau gabungan gerak horizontal dan vertikal.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Jika gambar terhapus ketika garis merah digeser, gambar dapat dibuat ulang dengan tombol Gambar.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Gunakan tombol Hapus untuk menghapus gambar sebelum menggambar lagi. Gunakan tombol Atur Ulang untuk kembali ke nilai awal contoh.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Untuk mengetahui nilai posisi yang tepat, pilih label Selang, lalu gambar lintasan peluru. Masukkan nomor selangnya ke kotak Selang Waktu, lalu klik tombol Hasil.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Perbesaran arah H dan arah V (bilangan desimal ditulis dengan titik, misalnya 0.5) dapat digunakan untuk mengatur letak lintasan di layar.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Bantuan 5 - Informasi Bidang 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Jika sudah menguasai penggunaan alat-alat pada Bidang 2, klik tombol Soal Baru. Kamu akan mendapatkan peluru baru.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Atur jumlah selang waktu dan perbesaran XY agar lintasan memenuhi seluruh bidang.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Pilih satu gambar pada lintasan. Geser garis merah horizontal dan vertikal sampai berpotongan di tengah gambar itu.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Tentukan selang waktunya, lalu masukkan nilai itu ke kotak Selang Waktu.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Klik tombol Hasil untuk melihat posisi tepat peluru pada selang waktu yang dipilih.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Catatan: Jika kecepatannya sangat besar, perbesaran XY mungkin perlu diisi bilangan desimal seperti 0.15 atau 0.2 (dengan titik).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Bantuan: Latihan</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Posisi horizontal peluru ditentukan oleh kecepatan horizontalnya. Persamaan geraknya adalah:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = kedudukan horizontal</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = kecepatan horizontal</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = waktu</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Posisi vertikal peluru ditentukan oleh kecepatan vertikalnya. Kecepatan ini hanya ditentukan oleh gaya gravitasi. Persamaan geraknya adalah:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = kedudukan vertikal</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Gabungan kedua gerak ini menghasilkan persamaan lintasan yang berupa fungsi parabola.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Persamaan Gerak</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Posisi horizontal peluru ditentukan oleh kecepatan horizontalnya. Persamaan geraknya adalah:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = kedudukan horizontal</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = kecepatan awal saat peluru ditembakkan</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = kecepatan horizontal</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = sudut elevasi awal peluru</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = waktu</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Posisi vertikal peluru ditentukan oleh kecepatan vertikalnya. Kecepatan ini ditentukan oleh kecepatan awal vertikal dan gaya gravitasi. Persamaan geraknya adalah:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = kedudukan vertikal</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = kecepatan awal vertikal</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Gabungan kedua gerak ini menghasilkan persamaan lintasan yang berupa fungsi parabola.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Persamaan Gerak</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Salin Gambar</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Simpan Gambar…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Salin Tabel</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Simpan Tabel…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Belum ada yang digambar, jadi belum ada tabel.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Waktu (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Jarak mendatar (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Jarak tegak (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Gambar disimpan sebagai %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Tidak dapat menyimpan %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Gambar disalin</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Gambar PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Gambar PNG dua kali ukuran, untuk dicetak (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokumen PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabel CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tabel %n titik disalin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabel %n titik disimpan sebagai %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>gambar dihapus</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>belum ada yang digambar</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n titik, %1 sampai %2 detik</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 titik, pada 1 detik</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 titik, pada %1 detik</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n di luar tepi kanan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n di luar tepi bawah</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n di luar tepi kiri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n di luar tepi atas</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>tepat di titik %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>tepat di titik-titik %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Gambar lintasan</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Versi %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>suara aktif</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>suara mati</translation>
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
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Bidang 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Bidang 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informasi Sistem Tidak Tersedia Saat Ini</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Program ini boleh disalin dengan bebas untuk pengajaran, tetapi tidak boleh dijual.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;Sistem...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Tentang %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Selamat Datang</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Bantuan 1 -- Informasi Umum</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Pilih sesi Peragaan atau sesi Latihan.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Perangkat lunak lain tersedia di:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Program ini dirancang oleh Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Kirim semua pertanyaan ke:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Tutup</translation>
    </message>
</context>
</TS>
