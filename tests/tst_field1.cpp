#include "TestSupport.h"
#include <QTest>
class Field1Test : public QObject { Q_OBJECT };
QTEST_MAIN(Field1Test)
#include "tst_field1.moc"
