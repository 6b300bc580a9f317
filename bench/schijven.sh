# SPDX-License-Identifier: EUPL-1.2
# The network shares of the share runs (bench/netwerkschijf.sh,
# tests/e2e/netwerkschijf.sh), all on this machine's loopback: a Samba server
# and an sshd of their own, each with its configuration, keys, state and logs
# in one temporary folder, one shared folder, and a FUSE mount of it per
# workstation (smbnetfs for SMB, sshfs for SFTP). Everything started here is
# stopped by its process id, and every mount unmounted, by schijven_stop.
#
#   schijven_begin                 the temporary folder; call schijven_stop on exit
#   schijven_gereedschap           root, FUSE and the tools; installs what is missing
#                                  (as root, with apt-get); sets SMB_KAN, SFTP_KAN
#                                  (1 or a reason why not)
#   start_samba / start_sshd       the servers, on free loopback ports
#   koppel_smb I / koppel_sftp I   mount I of the shared folder; its path in SCHIJF_MAP
#                                  (not in a $(...): the mount must be remembered here)
#   schijven_stop                  unmounts, stops the servers, removes the folder
#
# The shared folder itself is $SCHIJF_DEEL (the server's side of it).

SCHIJF_TMP=
SCHIJF_DEEL=
SMB_KAN=
SFTP_KAN=
SMB_POORT=
SSH_POORT=
SMBD_PID=
SSHD_PID=
RUN_SSHD_GEMAAKT=
SCHIJF_MOUNTS=()      # mount points, in the order they were made
SCHIJF_MOUNT_PIDS=()  # the FUSE process of each
SCHIJF_MAP=           # the shared folder as the last mount made shows it

# Each mount stands for another workstation: it must see another
# workstation's changes at once. The kernel's name and attribute caches of
# FUSE are therefore off (timeouts 0), and so is sshfs's own directory cache.
# Override with SMBNETFS_OPTIES / SSHFS_OPTIES to try other settings.
SMBNETFS_OPTIES=${SMBNETFS_OPTIES:-attr_timeout=0,entry_timeout=0,negative_timeout=0}
SSHFS_OPTIES=${SSHFS_OPTIES:-dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0}

schijven_begin() {
  SCHIJF_TMP=$(mktemp -d /tmp/glijpeil-schijven.XXXXXX)
  SCHIJF_DEEL=$SCHIJF_TMP/deel
  mkdir -p "$SCHIJF_DEEL" "$SCHIJF_TMP/mnt"
}

# The tools; a package is installed only when its program is missing.
schijven_gereedschap() {
  SMB_KAN=1
  SFTP_KAN=1
  if [ "$(id -u)" != 0 ]; then
    SMB_KAN="not root (the servers and FUSE mounts need root)"; SFTP_KAN=$SMB_KAN; return 0
  fi
  if [ ! -c /dev/fuse ]; then SMB_KAN="no /dev/fuse (FUSE)"; SFTP_KAN=$SMB_KAN; return 0; fi
  local missend=()
  command -v smbd >/dev/null 2>&1 || [ -x /usr/sbin/smbd ] || missend+=(samba)
  command -v smbnetfs >/dev/null 2>&1 || missend+=(smbnetfs)
  [ -x /usr/sbin/sshd ] || missend+=(openssh-server)
  command -v sshfs >/dev/null 2>&1 || missend+=(sshfs)
  command -v strace >/dev/null 2>&1 || missend+=(strace)
  if [ ${#missend[@]} -gt 0 ]; then
    echo "installing ${missend[*]} (apt-get)" >&2
    # The packages' own services must not start: policy-rc.d says so where
    # the machine has none, and the daemons started here are our own.
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missend[@]}"; } >"$SCHIJF_TMP/apt.log" 2>&1 \
      || echo "apt-get failed; see $SCHIJF_TMP/apt.log" >&2
  fi
  [ -x /usr/sbin/smbd ] || SMB_KAN="samba (smbd) missing"
  command -v smbnetfs >/dev/null 2>&1 || SMB_KAN="smbnetfs missing"
  [ -x /usr/sbin/sshd ] || SFTP_KAN="openssh-server (sshd) missing"
  command -v sshfs >/dev/null 2>&1 || SFTP_KAN="sshfs missing"
  command -v fusermount >/dev/null 2>&1 || command -v fusermount3 >/dev/null 2>&1 || { SMB_KAN="fusermount missing"; SFTP_KAN=$SMB_KAN; }
  command -v ss >/dev/null 2>&1 || { SMB_KAN="ss (iproute2) missing"; SFTP_KAN=$SMB_KAN; }
  return 0
}

# A TCP port on 127.0.0.1 that nothing listens on.
vrije_poort() {
  local p
  for _ in $(seq 50); do
    p=$(( 20000 + RANDOM % 30000 ))
    ss -Htln "sport = :$p" | grep -q . || { echo "$p"; return 0; }
  done
  return 1
}

wacht_op_poort() { # poort pid
  for _ in $(seq 100); do
    ss -Htln "sport = :$1" | grep -q . && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Samba, bound to 127.0.0.1 on a port of its own, without NetBIOS (nothing is
# broadcast), one share "glijpeil" of $SCHIJF_DEEL, for the user root with a
# password made for this run (in the temporary folder only, mode 600).
start_samba() {
  local s=$SCHIJF_TMP/samba
  mkdir -p "$s"/{private,lock,state,cache,pid,log,ncalrpc}
  chmod 700 "$s/private"
  SMB_POORT=$(vrije_poort) || return 1
  cat >"$s/smb.conf" <<EOF
[global]
  netbios name = GLIJPEILBENCH
  workgroup = GLIJPEIL
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $SMB_POORT
  disable netbios = yes
  private dir = $s/private
  lock directory = $s/lock
  state directory = $s/state
  cache directory = $s/cache
  pid directory = $s/pid
  ncalrpc dir = $s/ncalrpc
  log file = $s/log/smbd.log
  max log size = 0
  passdb backend = tdbsam:$s/private/passdb.tdb
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  # No RPC helpers (samba-dcerpcd): the share is reached by its name, never listed.
  rpc start on demand helpers = no
[glijpeil]
  path = $SCHIJF_DEEL
  read only = no
  valid users = root
EOF
  head -c 24 /dev/urandom | base64 | tr -d '/+=' >"$s/private/wachtwoord"
  local w
  w=$(cat "$s/private/wachtwoord")
  printf '%s\n%s\n' "$w" "$w" | smbpasswd -c "$s/smb.conf" -s -a root >/dev/null || return 1
  # In the foreground, in a process group of its own that holds its children.
  /usr/sbin/smbd --foreground -s "$s/smb.conf" >"$s/log/smbd.uit" 2>&1 &
  SMBD_PID=$!
  wacht_op_poort "$SMB_POORT" "$SMBD_PID" || { echo "smbd did not start; see $s/log" >&2; return 1; }
}

# sshd on 127.0.0.1, a port of its own, its own host key; only root, only with
# the key made for this run, from its own authorized keys file.
start_sshd() {
  local s=$SCHIJF_TMP/ssh
  mkdir -p "$s"
  chmod 700 "$s"
  SSH_POORT=$(vrije_poort) || return 1
  ssh-keygen -q -t ed25519 -N '' -C glijpeil-bench-server -f "$s/host_ed25519" || return 1
  ssh-keygen -q -t ed25519 -N '' -C glijpeil-bench-werkplek -f "$s/werkplek" || return 1
  cp "$s/werkplek.pub" "$s/authorized_keys"
  printf '[127.0.0.1]:%s %s\n' "$SSH_POORT" "$(cut -d' ' -f1,2 "$s/host_ed25519.pub")" >"$s/known_hosts"
  cat >"$s/sshd_config" <<EOF
Port $SSH_POORT
ListenAddress 127.0.0.1
HostKey $s/host_ed25519
PidFile $s/sshd.pid
AuthorizedKeysFile $s/authorized_keys
AllowUsers root
PermitRootLogin prohibit-password
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
# The key files lie in a folder under /tmp, which others may write to.
StrictModes no
AllowTcpForwarding no
AllowAgentForwarding no
X11Forwarding no
PermitTunnel no
PrintMotd no
MaxStartups 32
MaxSessions 32
Subsystem sftp internal-sftp
EOF
  # sshd insists on its privilege separation folder.
  if [ ! -d /run/sshd ]; then mkdir -m 755 /run/sshd && RUN_SSHD_GEMAAKT=1; fi
  /usr/sbin/sshd -D -e -f "$s/sshd_config" >"$s/sshd.log" 2>&1 &
  SSHD_PID=$!
  wacht_op_poort "$SSH_POORT" "$SSHD_PID" || { echo "sshd did not start; see $s/sshd.log" >&2; return 1; }
}

wacht_op_map() { # map pid
  for _ in $(seq 100); do
    [ -d "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Mount I of the share through smbnetfs, with a home of its own: its
# configuration, the run's password, and the client side of smb.conf (the
# server's port; no broadcasts, names only from the hosts file). smbnetfs
# reaches a server on another port under the name "host:port".
koppel_smb() {
  local h=$SCHIJF_TMP/smbnetfs$1 mnt=$SCHIJF_TMP/mnt/smb$1
  mkdir -p "$h/.smb" "$mnt"
  chmod 700 "$h/.smb"
  cat >"$h/.smb/smb.conf" <<EOF
[global]
  disable netbios = yes
  name resolve order = host
  interfaces = 127.0.0.1
  bind interfaces only = yes
EOF
  # smbnetfs tells statfs a free space of free_space_size pages, 0 unless
  # set; the program would take the share for a full disk. 1 GiB, as a
  # share with room would say.
  cat >"$h/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
free_space_size 262144
include "smbnetfs.auth"
EOF
  ( umask 077; printf 'auth "127.0.0.1" "root" "%s"\n' "$(cat "$SCHIJF_TMP/samba/private/wachtwoord")" >"$h/.smb/smbnetfs.auth" )
  : >"$h/.smb/smbnetfs.host"
  HOME=$h smbnetfs "$mnt" -f -o "config=$h/.smb/smbnetfs.conf,$SMBNETFS_OPTIES" >"$h/smbnetfs.log" 2>&1 &
  local pid=$!
  SCHIJF_MOUNTS+=("$mnt")
  SCHIJF_MOUNT_PIDS+=("$pid")
  SCHIJF_MAP="$mnt/127.0.0.1:$SMB_POORT/glijpeil"
  wacht_op_map "$SCHIJF_MAP" "$pid" || { echo "smbnetfs mount $1 did not come; see $h/smbnetfs.log" >&2; return 1; }
}

# Mount I of the share through sshfs, with the run's key and host key only.
koppel_sftp() {
  local s=$SCHIJF_TMP/ssh mnt=$SCHIJF_TMP/mnt/sftp$1
  mkdir -p "$mnt"
  sshfs "root@127.0.0.1:$SCHIJF_DEEL" "$mnt" -f -p "$SSH_POORT" -F /dev/null \
    -o "IdentityFile=$s/werkplek,IdentitiesOnly=yes,UserKnownHostsFile=$s/known_hosts,StrictHostKeyChecking=yes,BatchMode=yes" \
    -o "ServerAliveInterval=15,$SSHFS_OPTIES" >"$s/sshfs$1.log" 2>&1 &
  local pid=$!
  SCHIJF_MOUNTS+=("$mnt")
  SCHIJF_MOUNT_PIDS+=("$pid")
  for _ in $(seq 100); do
    mountpoint -q "$mnt" && { SCHIJF_MAP=$mnt; return 0; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "sshfs mount $1 did not come; see $s/sshfs$1.log" >&2
  return 1
}

# Ends a process of ours by its id: politely, then for sure.
stop_pid() { # pid [group]
  local doel=$1
  [ -n "${2:-}" ] && doel=-$1
  kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }
  kill -TERM -- "$doel" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && kill -KILL -- "$doel" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

schijven_stop() {
  # Everything here is tried, whatever failed before it.
  local -
  set +e
  local i mnt vast=0
  for i in "${!SCHIJF_MOUNTS[@]}"; do
    mnt=${SCHIJF_MOUNTS[$i]}
    if mountpoint -q "$mnt" 2>/dev/null; then
      fusermount -u "$mnt" 2>/dev/null || fusermount3 -u "$mnt" 2>/dev/null || { sleep 1; fusermount -u "$mnt" 2>/dev/null; } \
        || fusermount -uz "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null
    fi
    stop_pid "${SCHIJF_MOUNT_PIDS[$i]}"
    mountpoint -q "$mnt" 2>/dev/null && { echo "still mounted: $mnt" >&2; vast=1; }
  done
  SCHIJF_MOUNTS=(); SCHIJF_MOUNT_PIDS=()
  if [ -n "$SMBD_PID" ]; then
    # smbd's own children (notifyd, cleanupd, one per client) share its group.
    stop_pid "$SMBD_PID" groep
    SMBD_PID=
  fi
  if [ -n "$SSHD_PID" ]; then
    stop_pid "$SSHD_PID"
    SSHD_PID=
  fi
  if [ -n "$RUN_SSHD_GEMAAKT" ]; then rmdir /run/sshd 2>/dev/null; RUN_SSHD_GEMAAKT=; fi
  # The folder goes only when nothing is mounted in it any more: removing
  # through a mount would remove on the server.
  if [ -n "$SCHIJF_TMP" ] && grep -q " $SCHIJF_TMP/" /proc/mounts; then
    echo "still mounted below $SCHIJF_TMP:" >&2
    grep " $SCHIJF_TMP/" /proc/mounts >&2
    vast=1
  fi
  if [ -n "$SCHIJF_TMP" ] && [ "$vast" = 0 ] && [ -z "${SCHIJF_BEWAAR:-}" ]; then
    rm -rf "$SCHIJF_TMP"
  elif [ -n "$SCHIJF_TMP" ]; then
    echo "kept: $SCHIJF_TMP" >&2
  fi
  SCHIJF_TMP=
}
