#pragma once

// A clipboard for tests: another program's copy is simulated with Copy(text, owner); the
// program's own writes are recorded, and every change is reported as the system would.

#include "core/services/clipboard_service.h"

namespace qv::test {

class TFakeClipboard final : public TClipboardService {
public:
    // Another program (the window `Owner`) copies `Text`; the change is reported at once.
    void Copy(const QString& Text, quint64 Owner)
    {
        fText = Text;
        fRtf.clear();
        fOwner = Owner;
        fOwnedByProgram = false;
        NotifyChanged();
    }
    // When set, the program's own writes are not reported (as when the system reports them late).
    bool HoldOwnChanges = false;
    int OwnWrites = 0;

    bool HasText() const override { return !fText.isNull(); }
    QString Text() const override { return fText; }
    QByteArray Rtf() const override { return fRtf; }
    quint64 OwnerId() const override { return fOwner; }
    bool OwnedByProgram() const override { return fOwnedByProgram; }
    // Reports the program's last write now (the late notice).
    void ReportChange() const { NotifyChanged(); }

protected:
    bool WriteText(const QString& text) override { return Write(text, {}); }
    bool WriteRtfAndText(const QByteArray& rtf, const QString& text) override { return Write(text, rtf); }

private:
    bool Write(const QString& text, const QByteArray& rtf)
    {
        fText = text;
        fRtf = rtf;
        fOwner = kProgramOwner;
        fOwnedByProgram = true;
        ++OwnWrites;
        if (!HoldOwnChanges)
            NotifyChanged();
        return true;
    }
    static constexpr quint64 kProgramOwner = 99;
    QString fText;
    QByteArray fRtf;
    quint64 fOwner = 0;
    bool fOwnedByProgram = false;
};

} // namespace qv::test
