// How database connections are opened. The composition root binds one of these.
#pragma once

namespace Lumo {

class ISQLiteConfig {
 public:
  virtual ~ISQLiteConfig() = default;
  virtual int OpenFlagsForRead() const = 0;
  virtual int OpenFlagsForReadWrite() const = 0;
};

// Both with full mutex and shared cache.
class SQLiteConfigDefault : public ISQLiteConfig {
 public:
  int OpenFlagsForRead() const override { return 0x30001; }
  int OpenFlagsForReadWrite() const override { return 0x30006; }  // creates a missing file
};

}  // namespace Lumo
