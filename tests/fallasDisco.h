#pragma once
#include <cerrno>
// A file layer under SQLite that fails chosen I/O calls, the way a real device does: one EIO
// in the middle of a load, a disk that fills up during a save. Installed as the default VFS
// while a test wants it, it passes every call through to the real one and counts them.
#include <sqlite3.h>

#include <cstring>

class FallasDisco {
public:
    enum class Tipo {
        ErrorES,    // EIO: any call that touches the disk fails with an I/O error
        DiscoLleno, // ENOSPC: calls that need free space (writes, growing a file, syncs) fail with a full
                    // disk
    };

    // Puts the layer under every connection opened from now on; it fails nothing until armed.
    static void instalar() {
        if (instalada_) return;
        vfs_ = sqlite3_vfs{};
        vfs_.iVersion = 2;
        vfs_.szOsFile = sizeof(Archivo);
        vfs_.mxPathname = real()->mxPathname;
        vfs_.zName = "fallas";
        vfs_.xOpen = xOpen;
        vfs_.xDelete = xDelete;
        vfs_.xAccess = xAccess;
        vfs_.xFullPathname = xFullPathname;
        vfs_.xDlOpen = xDlOpen;
        vfs_.xDlError = xDlError;
        vfs_.xDlSym = xDlSym;
        vfs_.xDlClose = xDlClose;
        vfs_.xRandomness = xRandomness;
        vfs_.xSleep = xSleep;
        vfs_.xCurrentTime = xCurrentTime;
        vfs_.xGetLastError = xGetLastError;
        vfs_.xCurrentTimeInt64 = xCurrentTimeInt64;
        objetivo_ = 0;
        sqlite3_vfs_register(&vfs_, 1);
        instalada_ = true;
    }

    // Fails the call numbered `llamada` (from 1, counted among the calls of `tipo`), and with
    // `siempre` every later one too.
    static void armar(Tipo tipo, int llamada, bool siempre) {
        instalar();
        tipo_ = tipo;
        objetivo_ = llamada;
        siempre_ = siempre;
        cuenta_ = 0;
        fallos_ = 0;
    }
    // Counts without failing, to learn how many calls a load or a save makes.
    static void contar(Tipo tipo) { armar(tipo, 0, false); }
    static void desarmar() {
        objetivo_ = 0;
        if (instalada_) {
            sqlite3_vfs_unregister(&vfs_);
            sqlite3_vfs_register(real(), 1);
            instalada_ = false;
        }
    }
    static int cuenta() { return cuenta_; }
    static int fallos() { return fallos_; }

private:
    struct Archivo {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_vfs* real() {
        static sqlite3_vfs* r = sqlite3_vfs_find(nullptr);
        return r;
    }

    // True when this call must fail. `espacio`: the call needs free space.
    static bool falla(bool espacio) {
        if (tipo_ == Tipo::DiscoLleno && !espacio) return false;
        ++cuenta_;
        if (objetivo_ <= 0) return false;
        const bool si = cuenta_ == objetivo_ || (siempre_ && cuenta_ > objetivo_);
        fallos_ += si;
        // As the failed system call would leave it, for whoever asks the system why.
        if (si) errno = tipo_ == Tipo::DiscoLleno ? ENOSPC : EIO;
        return si;
    }
    static int codigo(int eio) { return tipo_ == Tipo::DiscoLleno ? SQLITE_FULL : eio; }

    static sqlite3_file* de(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }

    static int xClose(sqlite3_file* f) {
        sqlite3_file* r = de(f);
        const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
        sqlite3_free(r);
        return rc;
    }
    static int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        if (falla(false)) return SQLITE_IOERR_READ;
        return de(f)->pMethods->xRead(de(f), p, n, at);
    }
    static int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (falla(true)) return codigo(SQLITE_IOERR_WRITE);
        return de(f)->pMethods->xWrite(de(f), p, n, at);
    }
    static int xTruncate(sqlite3_file* f, sqlite3_int64 n) {
        if (falla(true)) return codigo(SQLITE_IOERR_TRUNCATE);
        return de(f)->pMethods->xTruncate(de(f), n);
    }
    static int xSync(sqlite3_file* f, int flags) {
        if (falla(true)) return codigo(SQLITE_IOERR_FSYNC);
        return de(f)->pMethods->xSync(de(f), flags);
    }
    static int xFileSize(sqlite3_file* f, sqlite3_int64* n) {
        if (falla(false)) return SQLITE_IOERR_FSTAT;
        return de(f)->pMethods->xFileSize(de(f), n);
    }
    static int xLock(sqlite3_file* f, int l) { return de(f)->pMethods->xLock(de(f), l); }
    static int xUnlock(sqlite3_file* f, int l) { return de(f)->pMethods->xUnlock(de(f), l); }
    static int xCheckReservedLock(sqlite3_file* f, int* r) {
        return de(f)->pMethods->xCheckReservedLock(de(f), r);
    }
    static int xFileControl(sqlite3_file* f, int op, void* arg) {
        return de(f)->pMethods->xFileControl(de(f), op, arg);
    }
    static int xSectorSize(sqlite3_file* f) { return de(f)->pMethods->xSectorSize(de(f)); }
    static int xDeviceCharacteristics(sqlite3_file* f) {
        return de(f)->pMethods->xDeviceCharacteristics(de(f));
    }
    static int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
        if (falla(extend != 0)) return codigo(SQLITE_IOERR_SHMMAP);
        return de(f)->pMethods->xShmMap(de(f), region, size, extend, p);
    }
    static int xShmLock(sqlite3_file* f, int at, int n, int flags) {
        return de(f)->pMethods->xShmLock(de(f), at, n, flags);
    }
    static void xShmBarrier(sqlite3_file* f) { de(f)->pMethods->xShmBarrier(de(f)); }
    static int xShmUnmap(sqlite3_file* f, int del) { return de(f)->pMethods->xShmUnmap(de(f), del); }
    static int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
        // No memory-mapped reads: every read goes through xRead, where faults land.
        *p = nullptr;
        (void)f;
        (void)at;
        (void)n;
        return SQLITE_OK;
    }
    static int xUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    static const sqlite3_io_methods* metodos() {
        static const sqlite3_io_methods m = {
            3,
            xClose,
            xRead,
            xWrite,
            xTruncate,
            xSync,
            xFileSize,
            xLock,
            xUnlock,
            xCheckReservedLock,
            xFileControl,
            xSectorSize,
            xDeviceCharacteristics,
            xShmMap,
            xShmLock,
            xShmBarrier,
            xShmUnmap,
            xFetch,
            xUnfetch,
        };
        return &m;
    }

    static int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out) {
        auto* a = reinterpret_cast<Archivo*>(f);
        a->base.pMethods = nullptr;
        if (falla((flags & SQLITE_OPEN_CREATE) != 0)) return SQLITE_CANTOPEN;
        a->real = static_cast<sqlite3_file*>(sqlite3_malloc(real()->szOsFile));
        if (!a->real) return SQLITE_NOMEM;
        std::memset(a->real, 0, static_cast<size_t>(real()->szOsFile));
        const int rc = real()->xOpen(real(), name, a->real, flags, out);
        if (rc != SQLITE_OK) {
            if (a->real->pMethods) a->real->pMethods->xClose(a->real);
            sqlite3_free(a->real);
            return rc;
        }
        a->base.pMethods = metodos();
        return SQLITE_OK;
    }
    static int xDelete(sqlite3_vfs*, const char* name, int sync) {
        if (falla(false)) return SQLITE_IOERR_DELETE;
        return real()->xDelete(real(), name, sync);
    }
    static int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
        if (falla(false)) return SQLITE_IOERR_ACCESS;
        return real()->xAccess(real(), name, flags, out);
    }
    static int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
        return real()->xFullPathname(real(), name, n, out);
    }
    static void* xDlOpen(sqlite3_vfs*, const char* n) { return real()->xDlOpen(real(), n); }
    static void xDlError(sqlite3_vfs*, int n, char* m) { real()->xDlError(real(), n, m); }
    static void (*xDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return real()->xDlSym(real(), h, s); }
    static void xDlClose(sqlite3_vfs*, void* h) { real()->xDlClose(real(), h); }
    static int xRandomness(sqlite3_vfs*, int n, char* out) { return real()->xRandomness(real(), n, out); }
    static int xSleep(sqlite3_vfs*, int us) { return real()->xSleep(real(), us); }
    static int xCurrentTime(sqlite3_vfs*, double* t) { return real()->xCurrentTime(real(), t); }
    static int xGetLastError(sqlite3_vfs*, int n, char* m) { return real()->xGetLastError(real(), n, m); }
    static int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) {
        return real()->xCurrentTimeInt64(real(), t);
    }

    static inline sqlite3_vfs vfs_{};
    static inline bool instalada_ = false;
    static inline Tipo tipo_ = Tipo::ErrorES;
    static inline int objetivo_ = 0;
    static inline bool siempre_ = false;
    static inline int cuenta_ = 0;
    static inline int fallos_ = 0;
};
