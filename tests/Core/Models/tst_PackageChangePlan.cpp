#include "Core/Models/PackageChangePlan.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

RouterPackage package(const QString &name, bool available, const QString &scheduled = {}, bool disabled = false)
{
    return RouterPackage{name, available, disabled, scheduled, 1000, QStringLiteral("7.16")};
}

} // namespace

class TestPackageChangePlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksSortedThenTheChangesWaitingOnTheRouter()
    {
        const QList<RouterPackage> packages{
            package("zerotier", true), package("container", true), package("wifi-qcom", false),
            package("iot", true, "scheduled for install"), package("gps", false, "scheduled for uninstall"),
            package("ups", false, "scheduled for disable")};
        const PackageChangePlan plan = PackageChangePlan::make({"zerotier", "container"}, {"wifi-qcom"}, packages);
        QCOMPARE(plan.install, (QStringList{"container", "zerotier", "iot"}));
        QCOMPARE(plan.uninstall, (QStringList{"wifi-qcom", "gps"}));
        QCOMPARE(plan.commandLines(), (QStringList{"/system package update check-for-updates",
                                                   "/system package enable container",
                                                   "/system package enable zerotier",
                                                   "/system package enable iot",
                                                   "/system package uninstall wifi-qcom",
                                                   "/system package uninstall gps",
                                                   "/system package apply-changes"}));
        // What waited before stays waiting when a later step is refused.
        QCOMPARE(plan.rollbackCommandLines(), (QStringList{"/system package disable container",
                                                           "/system package disable zerotier",
                                                           "/system package enable wifi-qcom"}));
    }

    void withoutInstallsNoLookForPackages()
    {
        const PackageChangePlan plan = PackageChangePlan::make({}, {"wifi-qcom"}, {package("wifi-qcom", false)});
        QVERIFY(!plan.looksForPackagesFirst());
        QCOMPARE(plan.commandLines(),
                 (QStringList{"/system package uninstall wifi-qcom", "/system package apply-changes"}));
    }

    void onlyChangesWaitingOnTheRouter()
    {
        const PackageChangePlan plan =
            PackageChangePlan::make({}, {}, {package("hotspot", true, "Use \"apply-changes\" to proceed with install")});
        QCOMPARE(plan.commandLines(),
                 (QStringList{"/system package update check-for-updates", "/system package enable hotspot",
                              "/system package apply-changes"}));
        QVERIFY(plan.rollbackCommandLines().isEmpty());
    }

    void aMarkThatAlsoWaitsIsSentTwiceAndNeverTakenBack()
    {
        const PackageChangePlan plan =
            PackageChangePlan::make({"hotspot"}, {}, {package("hotspot", true, "scheduled for install")});
        QCOMPARE(plan.install, (QStringList{"hotspot", "hotspot"}));
        QCOMPARE(plan.steps.size(), 2);
        QVERIFY(plan.rollbackCommandLines().isEmpty());
    }

    void removingADisabledPackageIsTakenBackByDisable()
    {
        const PackageChangePlan plan =
            PackageChangePlan::make({}, {"calea", "dude"}, {package("calea", false, {}, true), package("dude", false)});
        QCOMPARE(plan.rollbackCommandLines(),
                 (QStringList{"/system package disable calea", "/system package enable dude"}));
    }

    void fromNamesTakesBackEveryStep()
    {
        const PackageChangePlan plan = PackageChangePlan::fromNames({"a"}, {"b"});
        QCOMPARE(plan.steps, (QList<PackageChangePlan::Step>{{"a", RouterPackageAction::enable, RouterPackageAction::disable},
                                                             {"b", RouterPackageAction::uninstall, RouterPackageAction::enable}}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestPackageChangePlan)
#include "tst_PackageChangePlan.moc"
