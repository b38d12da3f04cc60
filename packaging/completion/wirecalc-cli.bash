# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for wirecalc-cli: its options, and the fixed values of
# --entry, --material, --conductors, --phases, --installation, --insulation,
# --arrangement, --device-type, --earthing, --circuit, --curve and
# --delimiter, after "=" or as the next word, and file names after --report.

_wirecalc_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev="" prefix=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--entry=di" comes as "--entry" "=" "di" when "=" breaks words, as it
    # does by default, and as one word when it does not.
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        prefix=$prev=
        cur=${cur#*=}
    fi
    local values=""
    case $prev in
        --entry) values="area diameter" ;;
        --material) values="copper aluminium" ;;
        --conductors) values="1 2" ;;
        --phases) values="1 3" ;;
        --installation) values="A1 A2 B1 B2 C D1 D2 E" ;;
        --insulation) values="pvc xlpe" ;;
        --arrangement) values="bunched single-layer-wall single-layer-perforated-tray" ;;
        --device-type) values="breaker fuse" ;;
        --earthing) values="TN TT" ;;
        --circuit) values="final distribution" ;;
        --curve) values="B C D" ;;
        --delimiter) values=", \\\\; tab" ;;  # ";" offered escaped, as the shell needs it
        --report)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -P "$prefix" -f -- "$cur")
            return
            ;;
        --length | --voltage | --current | --section | --max-drop | --power | --power-factor | --temperature | \
            --reactance | --ambient | --circuits | --soil-resistivity | --protective-device | \
            --fault-current | --fault-time | --disconnection-current | --disconnection-time | --rcd | \
            --earth-electrode-resistance | --earth-loop-impedance | --voltage-factor | --protective-conductor | \
            --let-through | --parallel | --max-parallel | --max-section)
            COMPREPLY=()
            return
            ;;
    esac
    if [[ -n $values ]]; then
        mapfile -t COMPREPLY < <(compgen -P "$prefix" -W "$values" -- "$cur")
        return
    fi
    if [[ -z $cur || $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--length= --voltage= --current= --section=
            --entry= --material= --conductors= --phases= --power= --power-factor= --temperature= --max-drop=
            --reactance= --installation= --insulation= --ambient= --circuits= --arrangement=
            --soil-resistivity= --protective-device= --device-type= --fault-current= --fault-time=
            --earthing= --circuit= --curve= --disconnection-current= --disconnection-time= --rcd=
            --earth-electrode-resistance= --earth-loop-impedance= --voltage-factor= --protective-conductor=
            --let-through= --parallel= --max-parallel= --max-section=
            --batch --no-header --delimiter= --report= --exact --locale --help -h --version" -- "$cur")
        # An option that takes a value waits for it right after its "=".
        if ((${#COMPREPLY[@]} == 1)) && [[ ${COMPREPLY[0]} == *= ]]; then
            compopt -o nospace 2>/dev/null
        fi
    fi
}
complete -F _wirecalc_cli wirecalc-cli
