// The yardstick for scripts/bench: the smallest ordinary Qt Widgets window of the same
// kind as Velsora's, written the plain Qt way. A menu bar of four items, a time label
// and three buttons in a 192 x 76 client area, Start at the same place as Velsora's;
// Start toggles a 200 ms timer that writes the elapsed time into the label.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

QString ElapsedText(qint64 milliseconds) {
  return QString::asprintf("%02lld:%02lld:%02lld.%02lld", milliseconds / 3'600'000,
                           milliseconds / 60'000 % 60, milliseconds / 1'000 % 60,
                           milliseconds / 10 % 100);
}

void BuildMenu(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  bar->addMenu("&File")->addAction("E&xit", &window, &QWidget::close);
  QMenu* options = bar->addMenu("&Options");
  options->addAction("&Sound")->setCheckable(true);
  options->addAction("&Clock")->setCheckable(true);
  QMenu* help = bar->addMenu("&Help");
  help->addAction("&HelpMe!");
  help->addAction("&About...");
  bar->addAction("00:00:00.00");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal window");
  BuildMenu(window);

  auto* client = new QWidget;
  client->setFixedSize(192, 76);
  window.setCentralWidget(client);
  auto* time = new QLabel(ElapsedText(0), client);
  time->setGeometry(0, 0, 190, 43);
  time->setAutoFillBackground(true);
  QPalette colours = time->palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::green);
  time->setPalette(colours);
  QFont font = time->font();
  font.setPixelSize(28);
  time->setFont(font);
  auto* start = new QPushButton("Start", client);
  start->setGeometry(5, 48, 55, 24);
  (new QPushButton("Lap", client))->setGeometry(70, 48, 55, 24);
  (new QPushButton("Reset", client))->setGeometry(135, 48, 55, 24);

  QTimer timer;
  timer.setInterval(200);
  QElapsedTimer elapsed;
  QObject::connect(&timer, &QTimer::timeout,
                   [&] { time->setText(ElapsedText(elapsed.elapsed())); });
  QObject::connect(start, &QPushButton::clicked, [&] {
    if (timer.isActive()) {
      timer.stop();
      start->setText("Start");
    } else {
      elapsed.start();
      timer.start();
      start->setText("Stop");
    }
  });

  window.show();
  return app.exec();
}
